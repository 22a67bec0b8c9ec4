/*
 * Lays out the calendar's sheet, arrows, buttons and spinners, and slides its pages in and out.
 * Everything is placed upright on a sheet as wide as the stage is high, and the constructor turns
 * the whole view onto its side. Until the first turnTo() there is no page, the arrows are hidden
 * and the first spinner stays up; from then on showLoading() controls the second one.
 */
#include "app/home/CalendarView.h"

#include "platform/display/Picture.h"
#include "platform/display/Tween.h"
#include "ui/Global.h"
#include "ui/Symbols.h"

namespace {

constexpr QRectF SHEET(0, 0, Global::HEIGHT, Global::WIDTH);
/// Where a page draws the character's writing box. The spinner of a later page covers it whole, rather
/// than straddling its edge in the middle of the sheet.
constexpr QPointF WRITING_BOX_CENTRE(360, 522);
constexpr auto SLIDE_TIME = 800ms;

constexpr double BACK_MARGIN = 20;
constexpr double PLAY_MARGIN = 12;
constexpr double ARROW_BOTTOM_MARGIN = 30;
constexpr double EARLIER_MARGIN = 10;
constexpr double LATER_MARGIN = 20;

Ref<Clip> addSymbol(Node& parent, const QString& symbol, const QString& name)
{
    auto clip = makeSymbol(symbol);
    clip->setName(name);
    parent.addChild(clip);
    return clip;
}

void centre(Node& node, QPointF at = SHEET.center())
{
    // Shifts the node by the gap between its middle and the target. At x 10 with its middle at 60,
    // a target of 360 moves it to 310.
    node.setPosition(node.position() + at - node.bounds().center());
}

Ref<Node> makePage(const QImage& image)
{
    auto page = make<Node>();
    page->setName(CalendarView::PAGE);
    page->setPointerMode(PointerMode::Whole);
    // The transparent sheet gives an empty page its full size, so that it can still be tapped.
    page->graphics().fillRect(SHEET, Qt::transparent);
    if (!image.isNull()) {
        const auto picture = page->add<Picture>(image);
        // The smaller ratio fits the whole picture in without distorting it; the other direction
        // may keep a margin.
        picture->setScale(std::min(SHEET.width() / image.width(), SHEET.height() / image.height()));
        centre(*picture);
    }
    return page;
}

} // namespace

CalendarView::CalendarView()
{
    // The turn sends the sheet's x axis up the stage, and the shift by the stage's height brings
    // it back into view: the sheet's left edge lies along the bottom of the screen.
    setRotation(-90);
    setY(Global::HEIGHT);
    addSymbol(*this, "CalendarBackdrop", "backdrop");
    _pages = add<Node>();

    _arrows = add<Node>();
    _arrows->setVisible(false);
    _earlier = addSymbol(*_arrows, "Arrow", EARLIER);
    _later = addSymbol(*_arrows, "Arrow", LATER);
    const double arrowY = SHEET.height() - _earlier->height() / 2 - ARROW_BOTTOM_MARGIN;
    _earlier->setPosition(_earlier->width() / 2 + EARLIER_MARGIN, arrowY);
    _later->setPosition(SHEET.width() - _later->height() / 2 - LATER_MARGIN, arrowY);
    // Both arrows use the same symbol; this one is mirrored to point the other way.
    _later->setScaleX(-1);

    _play = addSymbol(*this, "PlayButton", PLAY);
    _play->setPosition((SHEET.width() - _play->width()) / 2, SHEET.height() + _play->width());
    const auto back = addSymbol(*this, "BackButton", BACK);
    back->setPosition(SHEET.width() - back->width() - BACK_MARGIN, BACK_MARGIN);

    _firstLoading = addSymbol(*this, "LoadingPic", "loading");
    _laterLoading = addSymbol(*this, "LoadingGreenPic", "loading");
    _laterLoading->setVisible(false);
    centre(*_firstLoading);
    centre(*_laterLoading, WRITING_BOX_CENTRE);
}

void CalendarView::showLoading(bool isLoading)
{
    _laterLoading->setVisible(isLoading && _page);
}

void CalendarView::turnTo(const QImage& picture, bool isLater, const Callback<>& arrived)
{
    _firstLoading->removeFromParent();
    _arrows->setVisible(true);

    const double entry = isLater ? SHEET.width() : -SHEET.width();
    // The old page leaves on the side opposite to the new one's entry, and removes itself when it
    // is out. On the first turn there is no old page and only the new one moves.
    if (const auto old = std::exchange(_page, makePage(picture)))
        tween(*old, SLIDE_TIME, {.x = -entry}, old->owned([&leaving = *old] { leaving.removeFromParent(); }));
    _pages->addChild(_page);
    _page->setX(entry);
    tween(*_page, SLIDE_TIME, {.x = 0}, arrived);
}

void CalendarView::offerVideo(bool offered)
{
    _isVideoOffered = offered;
    if (offered)
        _focusRing->surround(*_play);
    else
        _focusRing->hide();
    const double size = _play->width();
    // Hidden, the button waits below the sheet. With a size of 100 it moves between 100 below the
    // lower edge and 112 above it, the margin being 12.
    tween(*_play, SLIDE_TIME, {.y = SHEET.height() + (offered ? -size - PLAY_MARGIN : size)});
}
