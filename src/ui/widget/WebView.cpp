/*
 * Fetches a page, shows its text, then fills in its pictures one by one, while a status symbol
 * stands in until the page arrives. Page and pictures share one transfer handle, so a new load
 * gives up either. Scrolling by wheel or drag goes through scrollTo(), which also redraws the bar.
 * A press records where it began, and the click that ends it opens a link only if the pointer did
 * not travel.
 */
#include "ui/widget/WebView.h"

#include "platform/device/Device.h"
#include "platform/display/Picture.h"
#include "platform/display/Stage.h"
#include "platform/net/Http.h"
#include "ui/Global.h"
#include "ui/Palette.h"
#include "ui/Symbols.h"

#include <QStringDecoder>

namespace {

constexpr double TEXT_SIZE = 28;
constexpr double BAR_WIDTH = 8;
constexpr double BAR_MARGIN = 24;
constexpr double SHORTEST_BAR = 40;
/// A press that moves less than this is a tap.
constexpr double DRAG_THRESHOLD = 10;

/// Laying out more than this would hold up the app.
constexpr qsizetype LONGEST_PAGE = 100'000;
constexpr qsizetype MOST_PICTURES = 24;

QString decodePage(const QByteArray& bytes)
{
    QStringDecoder decoder = QStringDecoder::decoderForHtml(bytes);
    // The decoder is invalid when the page declares a charset that Qt does not support; the bytes
    // are then read as UTF-8.
    return decoder.isValid() ? decoder(bytes) : QString::fromUtf8(bytes);
}

} // namespace

WebView::WebView(QSizeF size)
    : _size(size), _page(add<RichText>(QString(), TextFormat{Global::ENFONT, TEXT_SIZE, Palette::INK})),
      _status(add<Node>()), _scrollBar(add<Node>())
{
    setPointerMode(PointerMode::Whole);
    graphics().fillRect(QRectF({}, size), Qt::transparent);
    _page->setName("page");
    _page->setSize(size.width() - BAR_MARGIN, size.height());
    _status->setPosition(size.width() / 2, size.height() / 2);

    listen(*this, Pointer::Down, [this](const PointerEvent& e) { beginDrag(e); });
    // Listened for on the stage, because the pointer may be released outside the box.
    listen(Stage::get(), Pointer::Up, [this] { _dragging.cancel(); });
    listen(*this, Pointer::Click, [this](const PointerEvent& e) { openLink(e); });
    listen(*this, Pointer::Wheel, [this](const PointerEvent& e) { scrollBy(e.offset.y()); });
}

void WebView::load(const QString& url)
{
    // Kept as the base against which the page's links and picture addresses are resolved.
    _url = QUrl(url);
    _page->setHtml({});
    drawScrollBar();
    showStatus("WebViewLoading");
    _transfer = Http::get().fetch(url, owned([this](const std::optional<QByteArray>& bytes) {
                                      if (bytes)
                                          showPage(*bytes);
                                      else
                                          showStatus("WebViewFailed");
                                  }));
}

void WebView::showPage(const QByteArray& bytes)
{
    _status->removeChildren();
    // The limit counts bytes and is applied before decoding, so anything beyond it is neither laid
    // out nor searched for pictures.
    _page->setHtml(decodePage(bytes.left(LONGEST_PAGE)));
    drawScrollBar();
    fetchPictures(_page->pictureSources().mid(0, MOST_PICTURES));
}

void WebView::showStatus(const QString& symbol)
{
    _status->removeChildren();
    _status->addChild(makeSymbol(symbol));
}

/// One after the other, from the top of the page.
void WebView::fetchPictures(QStringList sources)
{
    if (sources.isEmpty())
        return;
    const QString source = sources.takeFirst();
    _transfer = Http::get().fetch(resolve(source), owned([=, this](const std::optional<QByteArray>& bytes) {
                                      // The picture is filed under the source as the page writes
                                      // it, not the resolved address. A failed fetch passes an
                                      // empty image, and the chain goes on.
                                      _page->setPicture(source, Picture::decode(bytes.value_or(QByteArray())));
                                      // A picture can change the height of the page, and with it
                                      // the bar.
                                      drawScrollBar();
                                      fetchPictures(sources);
                                  }));
}

void WebView::scrollBy(double distance)
{
    scrollTo(_page->scrollY() + distance);
}

void WebView::scrollTo(double scroll)
{
    _page->setScrollY(scroll);
    drawScrollBar();
}

void WebView::drawScrollBar()
{
    Graphics& bar = _scrollBar->graphics();
    bar.clear();
    // A page that fits needs no bar, and this also keeps the division by maxScrollY() below from
    // meeting zero.
    if (_page->maxScrollY() <= 0)
        return;
    // The bar is to the box as the box is to the page: a box of 600 and a text of 2400 give 150,
    // and halfway down `top` is 450 / 2 = 225. A text of 12000 would give 30, so 40 is used.
    const double length = std::max(SHORTEST_BAR, _size.height() * _size.height() / _page->textHeight());
    const double top = (_size.height() - length) * _page->scrollY() / _page->maxScrollY();
    bar.fillRect(QRectF(_size.width() - BAR_WIDTH, top, BAR_WIDTH, length), rgb(Palette::CREAM_LIP), BAR_WIDTH / 2);
}

void WebView::beginDrag(const PointerEvent& e)
{
    Stage::get().pointer().forbidSwipe();
    _drag = {fromStage(e.position).y(), _page->scrollY()};
    // On the stage, so that the drag goes on outside the box.
    _dragging = listen(Stage::get(), Pointer::Move, [this](const PointerEvent& move) { followDrag(move); });
}

void WebView::followDrag(const PointerEvent& e)
{
    const double way = _drag.startY - fromStage(e.position).y();
    // Once set, this stays set until the next press, so dragging back to the start does not turn
    // the drag into a tap.
    _drag.hasMoved |= std::abs(way) > DRAG_THRESHOLD;
    if (_drag.hasMoved)
        scrollTo(_drag.startScroll + way);
}

void WebView::openLink(const PointerEvent& e)
{
    if (const QString link = _page->linkAt(_page->fromStage(e.position)); !link.isEmpty() && !_drag.hasMoved)
        Device::openWebAddress(resolve(link));
}

QString WebView::resolve(const QString& reference) const
{
    // A relative "pics/a.png" on a page in "/news/" becomes "/news/pics/a.png" on the same host.
    return _url.resolved(QUrl(reference)).toString(QUrl::FullyEncoded);
}
