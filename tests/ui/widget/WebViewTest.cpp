/*
 * Loads pages from a local server into a web view and checks what is drawn, scrolled and opened.
 * Colour does the detecting: pictures and style sheets that matter are magenta, so a single
 * magenta pixel proves that one was used. Each show() replaces the page and lets the rig settle
 * before anything is checked.
 */
#include "ui/widget/WebView.h"

#include "platform/core/Files.h"
#include "support/LocalServer.h"
#include "support/Rig.h"

#include <QBuffer>

using testing::ElementsAre;

namespace {

const QColor TELLTALE(Qt::magenta);

QByteArray pngOf(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(TELLTALE);
    // The buffer need not be opened here, because QImage::save() opens a closed device for
    // writing.
    QBuffer buffer;
    image.save(&buffer, "PNG");
    return buffer.data();
}

struct WebViewTest : testing::Test {
    void show(const QString& html)
    {
        web.setBody("/news/page.html", html.toUtf8());
        view->load(web.webRoot() + "/news/page.html");
        rig.settle();
    }

    bool showsTelltale()
    {
        // The cast needs 32 bits a pixel. Rows of that format need no padding, so width times
        // height covers the whole picture.
        const QImage& screen = rig.picture();
        const auto* pixels = reinterpret_cast<const QRgb*>(screen.constBits());
        return std::ranges::count(std::span(pixels, screen.width() * screen.height()), TELLTALE.rgb()) > 0;
    }

    Ref<RichText> page() { return rig.find<RichText>("page"); }

    // The view is built on the stage of the rig, so the rig has to be declared before it.
    Rig rig;
    LocalServer web;
    Ref<WebView> view = rig.stage().add<WebView>(QSizeF(800, 400));
};

} // namespace

TEST_F(WebViewTest, ShowsPicturesFromTheServerAndGetsOverBadOnes)
{
    web.setBody("/news/junk.png", "no picture");
    // Far wider than the view's 800 units, so it has to be scaled down. The page lies in /news, so
    // ../wide.png leads here; missing.png has no body at all, and junk.png is not a picture.
    web.setBody("/wide.png", pngOf({3000, 300}));
    show("<p>你好</p><img src='missing.png'><img src='junk.png'><img src='../wide.png'><script>run()</script>");

    EXPECT_TRUE(showsTelltale());
    EXPECT_LE(page()->textWidth(), 800);
    EXPECT_TRUE(page()->plainText().startsWith("你好"));
    EXPECT_FALSE(page()->plainText().contains("run"));
}

TEST_F(WebViewTest, APageCannotReadALocalFile)
{
    const QString picture = rig.home() + "/private.png";
    const QString sheet = rig.home() + "/private.css";
    const QString style = "p { background-color: magenta }";
    ASSERT_TRUE(files::write(picture, pngOf({50, 50})) && files::write(sheet, style.toUtf8()));
    // Shows first that this style does turn the page magenta. Without that, the checks below would
    // pass even if they could detect nothing.
    show("<style>" + style + "</style><p>字</p>");
    ASSERT_TRUE(showsTelltale());

    // The same absolute path is tried bare and with two spellings of the file scheme, in every
    // place listed below where a page can name a picture or a sheet.
    for (const QString scheme : {"", "file://", "file:"}) {
        for (QString html : {
                 "<img src='PICTURE'>",
                 "<img source='PICTURE' width=40 height=40>",
                 "<table><tr><td><img src='PICTURE' style='float: left'>字</table>",
                 "<body background='PICTURE'>字</body>",
                 "<table background='PICTURE'><tr><td background='PICTURE'>字</table>",
                 "<p style='background-image: url(PICTURE)'>字</p>",
                 "<link rel=stylesheet type='text/css' href='SHEET'><p>字</p>",
                 "<style>@import url(SHEET);</style><p>字</p>",
             }) {
            show(html.replace("PICTURE", scheme + picture).replace("SHEET", scheme + sheet));
            EXPECT_FALSE(showsTelltale()) << html.toStdString();
        }
    }
}

TEST_F(WebViewTest, ScrollsByDragAndWheelAndOpensOnlyTappedWebLinks)
{
    show("<a href='more.html'>更多更多</a><br><a href='file:///etc/passwd'>文件文件</a>" +
         QString("<p>行</p>").repeated(50));
    rig.tap(QPointF(30, 15));
    rig.tap(QPointF(30, 50));
    // This drag starts on the first link, so it must not count as a tap on it. Of the three
    // gestures only the first opens something, with the relative link resolved against the page's
    // address.
    rig.drag({20, 15}, {90, 30}, 200ms);
    EXPECT_THAT(rig.journal().take("open"), ElementsAre(web.webRoot() + "/news/more.html"));

    // The pointer goes up by 300, which is how far the page scrolls; the way to the side is
    // ignored, even past the view's edge. The move after the release must not scroll any further.
    rig.drag({400, 350}, {900, 50}, 200ms);
    rig.pointerMove({400, 200});
    EXPECT_EQ(page()->scrollY(), 300);
    // The wheel turns back by 60, from 300 to 240.
    rig.stage().pointer().scroll({400, 200}, {0, -60});
    EXPECT_EQ(page()->scrollY(), 240);
}

TEST_F(WebViewTest, SaysSoWhenThePageIsMissing)
{
    show("<p>旧的</p>");
    view->load(web.webRoot() + "/gone.html");
    rig.settle();
    // The old page has to go, or its text would stand there as if it were the new one.
    EXPECT_EQ(page()->plainText(), "");
    EXPECT_THAT(rig.texts(), ElementsAre("页面打不开，请稍后再试"));
}

TEST_F(WebViewTest, SurvivesMonstrousPages)
{
    web.setBody("/news/tall.png", pngOf({1, 60'000}));
    // Each entry overdoes one thing: length, nesting, closed or unclosed tables, spans, font size
    // or the height of the pictures together.
    for (const QString& html : {
             QString("<p>很长的一页</p>").repeated(300'000),
             QString("字").repeated(300'000),
             QString("<table><tr><td>深").repeated(5000),
             QString("<table><tr><td>深").repeated(60),
             QString("<table>").repeated(999),
             "<table><tr>" + QString("<td colspan=9>").repeated(500) + QString("<tr><td rowspan=9>").repeated(240),
             QString("<b>").repeated(30000),
             "<table><tr>" + QString("<td>").repeated(12000) + QString("<tr><td>").repeated(6000),
             QString("<div><b><ul><li>深").repeated(5000),
             QString("<table><tr><td colspan=20000 rowspan=20000>宽<tr><td>宽</table>"),
             QString("<p style='font-size: 30000px'>大</p>"),
             QString("<img src='tall.png'>").repeated(300),
         }) {
        show(html);
        // Goes far beyond the end, so that the last part of the page has to be laid out and drawn
        // as well.
        view->scrollBy(1e9);
        rig.picture();
        // Surviving means more than not crashing: the same view must still show an ordinary page
        // afterwards.
        show("<p>好了</p>");
        EXPECT_EQ(page()->plainText(), "好了");
    }
}
