/*
 * Runs the message list and its reader against a local server that holds made-up messages.
 * launchWithMessages() sets the answer before it launches, so the list is in place when the app
 * logs in. A page of the list has five rows, news01 to news05, and the colour of a title tells
 * whether the message was read. The tests turn pages, open messages and come back to compare rows,
 * colours and the focus ring.
 */
#include "app/user/NewsContent.h"
#include "app/user/NewsListPage.h"
#include "platform/text/RichText.h"
#include "support/AccountRig.h"

#include <QJsonArray>

using testing::ElementsAre;

namespace {

constexpr quint32 UNREAD = 0xFF0000;
constexpr quint32 READ = 0x999999;

/// Logs in to a server that has that many messages; number 1 is the newest.
void launchWithMessages(AppRig& app, int count, const QString& title = "消息")
{
    QJsonArray messages;
    for (int id = 1; id <= count; ++id) {
        const QString number = QString::number(id);
        // Message 1 is dated 28 February 2026 and each higher number one day earlier, which makes
        // the lowest number the newest.
        const QString date = QDate(2026, 3, 1).addDays(-id).toString(Qt::ISODate);
        messages << QJsonObject{{"nid", id}, {"title", title + number}, {"url", "news/" + number}, {"time", date}};
    }
    app.server.setAnswer("GetNewsInfo", {{"RES_NUMS", 0}, {"data", messages}});
    app.launchOnAnotherDevice();
    app.launchToMainMenu();
}

} // namespace

TEST(News, AnEmptyListOnlySaysSo)
{
    AccountRig app;
    launchWithMessages(app, 0);
    EXPECT_TRUE(app.open<NewsListPage>()->hasEnded());
    EXPECT_THAT(app.takeToasts(), ElementsAre("没有任何消息"));
}

TEST(News, PagesStopAtBothEnds)
{
    AccountRig app;
    launchWithMessages(app, 6);
    app.open<NewsListPage>();
    app.tap("upPageBtn");
    EXPECT_EQ(app.textOf("news_pages"), "1/2");
    app.tap("downPageBtn");
    // The second tap has no page left to turn to. Six messages leave a single row on page 2.
    app.tap("downPageBtn");
    EXPECT_EQ(app.textOf("news_pages"), "2/2");
    EXPECT_EQ(app.textOf("news01/news_title"), "消息6");
    EXPECT_FALSE(app.shows("news02"));
    app.tap("closeBtn");
    EXPECT_FALSE(app.isOpen<NewsListPage>());
}

TEST(News, ReadingMarksEachMessageShown)
{
    AccountRig app;
    launchWithMessages(app, 4);
    // Forty paragraphs make the text longer than the page, so that Down has something to scroll.
    app.server.setBody("/app/drov/news/4", QString("<p>第四条</p>").repeated(40).toUtf8());
    const auto colorOf = [&](const QString& row) { return app.find<TextField>(row + "/news_title")->format().color; };
    app.open<NewsListPage>();

    app.tap("news03");
    // Goes on from message 3 to 4, the last one, which takes the button away.
    app.tap("downNews");
    EXPECT_FALSE(app.shows("downNews"));
    EXPECT_TRUE(app.find<RichText>("page")->plainText().startsWith("第四条"));
    app.press(Qt::Key_Down);
    EXPECT_GT(app.find<RichText>("page")->scrollY(), 0);
    app.tap("closeBtn");
    EXPECT_EQ(colorOf("news03"), READ);

    app.press(Qt::Key_Escape);
    // The list is opened anew, so the marks must outlive the scene. Message 2 was never shown and
    // stays unread.
    app.open<NewsListPage>();
    // The inner parentheses keep the commas of the list from splitting the macro's arguments.
    EXPECT_THAT((QList{colorOf("news02"), colorOf("news03"), colorOf("news04")}), ElementsAre(UNREAD, READ, READ));
}

TEST(News, TheRemoteChoosesARowTurnsThePagesAndReadsOn)
{
    AccountRig app;
    launchWithMessages(app, 7);
    app.open<NewsListPage>();
    const auto ringIsOn = [&](const char* row) { return app.shows(QString(row) + "/focusRing"); };
    EXPECT_TRUE(ringIsOn("news01"));
    // Up on the first row must stay there: if it went round to news05, two Downs could not end on
    // news03.
    app.press(Qt::Key_Up);
    app.press(Qt::Key_Down);
    app.press(Qt::Key_Down);
    EXPECT_TRUE(ringIsOn("news03"));
    app.press(Qt::Key_Right);
    EXPECT_EQ(app.textOf("news_pages"), "2/2");
    EXPECT_TRUE(ringIsOn("news02")) << "the last row of a shorter page";
    app.press(Qt::Key_Down);
    EXPECT_TRUE(ringIsOn("news02"));

    // Row 2 of page 2 is message 5 + 2 = 7.
    app.press(Qt::Key_Return);
    ASSERT_TRUE(app.isOpen<NewsContent>());
    app.press(Qt::Key_Left);
    EXPECT_TRUE(app.shows("downNews")) << "on to the sixth";
    app.press(Qt::Key_Right);
    app.press(Qt::Key_Right);
    EXPECT_FALSE(app.shows("downNews")) << "the seventh is the last";
    app.press(Qt::Key_Escape);
    EXPECT_TRUE(app.isOpen<NewsListPage>());
}

TEST(News, TenThousandMessagesFullOfMarkupAreListedAsTheyAre)
{
    // The %1 could be replaced if the title served as a pattern for QString::arg(), and the tags
    // would vanish if it were taken for rich text.
    const QString title = "<b>\"引号\"</b> '; --%1";
    AccountRig app;
    launchWithMessages(app, 10'000, title);
    app.open<NewsListPage>();
    EXPECT_EQ(app.textOf("news_pages"), "1/2000");
    EXPECT_EQ(app.textOf("news05/news_title"), title + '5');
}
