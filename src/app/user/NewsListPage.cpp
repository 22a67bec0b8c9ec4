/*
 * Lists the account's messages by pages and opens the chosen one as a NewsContent. Turning a page
 * refills the fixed row clips, hides those left over and then places the focus again. Taps and
 * keys share the same methods, which ignore a page or row that does not exist.
 */
#include "app/user/NewsListPage.h"

#include "app/user/NewsContent.h"
#include "ui/Global.h"
#include "ui/Symbols.h"
#include "utils/store/RecordInfo.h"

namespace {

constexpr int ROWS = 5;
constexpr quint32 UNREAD_COLOR = 0xFF0000;
constexpr quint32 READ_COLOR = 0x999999;
/// Far more than a row has room for.
constexpr qsizetype LONGEST_LINE = 200;

QString oneLine(const QString& text)
{
    // Cut before replacing, so that a very long text is not searched to its end.
    return text.left(LONGEST_LINE).replace('\r', ' ').replace('\n', ' ');
}

} // namespace

void NewsListPage::load()
{
    BaseScene::load();
    _messages = RecordInfo::getInstance().getMessageList();
    // Ends before the art is made, which is why keyHandle tests for it.
    if (_messages.isEmpty()) {
        Global::alert("没有任何消息");
        endScene();
        return;
    }

    _art = makeSymbol("NewsList");
    addUI(_art);
    showPage(0);
    listen(*_art->child("closeBtn"), Pointer::Click, [] { Global::runKeyEvent(Key::Back, Keyboard::Up); });
    listen(*_art->child("upPageBtn"), Pointer::Click, [this] { showPage(_page - 1); });
    listen(*_art->child("downPageBtn"), Pointer::Click, [this] { showPage(_page + 1); });
    for (int row = 0; row < ROWS; ++row)
        listen(*rowAt(row), Pointer::Click, [this, row] { openRow(row); });
}

/// Up and Down choose a row, Left and Right turn the page, as the buttons beside the rows do.
void NewsListPage::keyHandle(const KeyEvent& e)
{
    BaseScene::keyHandle(e);
    if (e.released(Key::Back))
        endScene();
    else if (!_art)
        return;
    else if (e.released(Key::Up) || e.released(Key::Down))
        chooseRow(_row + (e.keyCode == Key::Up ? -1 : 1));
    else if (e.released(Key::Left) || e.released(Key::Right))
        showPage(_page + (e.keyCode == Key::Left ? -1 : 1));
    else if (e.released(Key::Enter))
        openRow(_row);
}

int NewsListPage::pageCount() const
{
    // Rounds up: 11 messages give 15 / 5 = 3 pages, and 5 messages give 9 / 5 = 1.
    return static_cast<int>((_messages.size() + ROWS - 1) / ROWS);
}

void NewsListPage::showPage(int page)
{
    if (page < 0 || page >= pageCount())
        return;
    _page = page;
    setTextFieldText(_art, "news_pages", QString("%1/%2").arg(page + 1).arg(pageCount()));

    // The last page may come out shorter: with 11 messages, page 2 has a single row.
    const QList<MessageRow> shown = _messages.mid(page * ROWS, ROWS);
    for (int row = 0; row < ROWS; ++row) {
        const auto line = rowAt(row);
        line->setVisible(row < shown.size());
        if (row >= shown.size())
            continue;
        const bool isRead = RecordInfo::getInstance().isMessageReaded(shown[row].nid);
        line->child<TextField>("news_title")->setColor(isRead ? READ_COLOR : UNREAD_COLOR);
        setTextFieldText(line, "news_title", oneLine(shown[row].title));
        setTextFieldText(line, "news_date", oneLine(shown[row].time));
    }
    // Keeps the row's place across pages but moves it up on a short one: row 4 becomes row 1 where
    // two are shown. It must follow the loop, because chooseRow refuses hidden rows.
    chooseRow(std::min<int>(_row, shown.size() - 1));
}

void NewsListPage::chooseRow(int row)
{
    if (row < 0 || row >= ROWS || !rowAt(row)->isVisible())
        return;
    _row = row;
    _focusRing->surround(*rowAt(row));
}

Ref<Node> NewsListPage::rowAt(int row) const
{
    // Rows count from 0 and the clips from 1, so row 0 is "news01".
    return _art->child(QString("news0%1").arg(row + 1));
}

void NewsListPage::openRow(int row)
{
    chooseRow(row);
    // Greyed here because opening a message does not redraw the list.
    rowAt(row)->child<TextField>("news_title")->setColor(READ_COLOR);
    // The place in the whole list: row 1 of page 2 is 2 * 5 + 1 = 11. The whole list goes along,
    // so the reader can step past this page's ends.
    make<NewsContent>(_page * ROWS + row, _messages)->startScene();
}
