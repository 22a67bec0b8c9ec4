/*
 * Shows one message of a list in a web view and steps to its neighbours by button or key. Opening,
 * buttons and keys all go through showMessage, which checks the range, updates the buttons, loads
 * the page and records the message as read.
 */
#include "app/user/NewsContent.h"

#include "ui/Global.h"
#include "ui/Symbols.h"
#include "ui/widget/WebView.h"
#include "utils/store/RecordInfo.h"

namespace {

constexpr double KEY_SCROLL = 120;

} // namespace

NewsContent::NewsContent(int index, QList<MessageRow> list) : _index(index), _messages(std::move(list)) {}

void NewsContent::load()
{
    BaseScene::load();
    _art = makeSymbol("NewsContents");
    addUI(_art);
    const auto area = _art->child("mc");
    _webView = area->add<WebView>(area->localBounds().size());

    // Sent as a released Back key, so that closing by tap and by key takes the same way through
    // keyHandle.
    listen(*_art->child("closeBtn"), Pointer::Click, [] { Global::runKeyEvent(Key::Back, Keyboard::Up); });
    listen(*_art->child("upNews"), Pointer::Click, [this] { showMessage(_index - 1); });
    listen(*_art->child("downNews"), Pointer::Click, [this] { showMessage(_index + 1); });
    showMessage(_index);
}

void NewsContent::keyHandle(const KeyEvent& e)
{
    BaseScene::keyHandle(e);
    // Scrolling acts on the press, so that a held key repeats.
    if (e.pressed(Key::Up) || e.pressed(Key::Down))
        _webView->scrollBy(e.keyCode == Key::Up ? -KEY_SCROLL : KEY_SCROLL);
    else if (e.released(Key::Left) || e.released(Key::Right))
        showMessage(_index + (e.keyCode == Key::Left ? -1 : 1)); // As the two buttons at its sides.
    else if (e.released(Key::Back))
        endScene();
}

void NewsContent::showMessage(int index)
{
    // The keys can still ask for a neighbour beyond either end, where the buttons are hidden.
    if (index < 0 || index >= _messages.size())
        return;
    _index = index;
    _art->child("upNews")->setVisible(index > 0);
    _art->child("downNews")->setVisible(index < _messages.size() - 1);
    _webView->load(Global::STR_NEW_ROOT_URL + _messages[index].url);
    // Recorded at once, without waiting for the page to load.
    RecordInfo::getInstance().setMessageReaded(_messages[index].nid);
}
