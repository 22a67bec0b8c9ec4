/*
 * Fills the movie of the card page with one card after another. The constructor lays empty text
 * fields over the places the movie provides, and show changes only their text, while pictures are
 * made anew for each card. Both sides share one sentence field, so each column keeps its own
 * sentence for updateJuzi to choose from. Whether a picture is shown is read from the frame of its
 * column's clip.
 */
#include "app/study/CardSheet.h"

#include "platform/display/Tween.h"
#include "ui/BaseSprite.h"
#include "ui/Palette.h"
#include "ui/widget/ImageSprite.h"

namespace {

constexpr int PY_SIZE = 50;
constexpr int HZ_SIZE = 200;
constexpr int JZ_SIZE = 42;
constexpr int IMG_SIZE = 160;
/// Clear of the speaker at the sentence bar's left end, and as wide on the right so the sentence stays centred.
constexpr int SENTENCE_MARGIN = 100;

constexpr int PICTURE_HIDDEN = 1;
constexpr int PICTURE_SHOWN = 2;
constexpr double POP_FROM = 0.4;
constexpr auto POP_TIME = 350ms;

/// Centres `field` in `area` of `holder`.
Ref<TextField> lay(const Ref<TextField>& field, const QString& name, Node& holder, const QRectF& area)
{
    field->setName(name);
    field->setBox({area.width(), area.height(), false, VerticalAlign::Middle});
    field->setPosition(area.topLeft());
    holder.addChild(field);
    return field;
}

} // namespace

CardSheet::CardSheet(const Clip& movie)
{
    for (int side = 0; side < StudyCard::SIDES; ++side) {
        Column& column = _columns[side];
        // Sides count from 0, the movie's names from 1: side 0 is `font1` with `pyBtn1`.
        column.clip = movie.child<Clip>(QString("font%1").arg(side + 1));
        Node& pyBtn = *column.clip->child(QString("pyBtn%1").arg(side + 1));
        Node& ziBtn = *column.clip->child("ziBtn");
        column.pinyin = lay(BaseSprite::createTextPy({}, PY_SIZE, Palette::INK), "pinyin", pyBtn, pyBtn.localBounds());
        column.hz = lay(BaseSprite::createTextHz({}, HZ_SIZE), "hz", ziBtn, ziBtn.child("face")->bounds());
    }
    Node& juzi = *movie.child("juzi");
    const QRectF line = juzi.child("face")->bounds().adjusted(SENTENCE_MARGIN, 0, -SENTENCE_MARGIN, 0);
    _sentence = lay(BaseSprite::createTextHz({}, JZ_SIZE, Palette::INK), "sentence", juzi, line);
}

void CardSheet::show(const StudyCard& card)
{
    for (int side = 0; side < StudyCard::SIDES; ++side) {
        Column& column = _columns[side];
        column.pinyin->setText(card.sides[side].pinyin);
        column.hz->setText(card.sides[side].hz);
        column.sentence = card.sides[side].sentence;
        // The picture must be there before showPicture, which uses it without a check.
        addPicture(column, card.sides[side].picture);
        showPicture(side, false);
    }
    updateJuzi(0);
}

void CardSheet::addPicture(Column& column, const QByteArray& bytes)
{
    // Empty only for the first card; after that the previous card's picture is unloaded before it
    // is replaced.
    if (column.picture)
        column.picture->unload();
    column.picture = column.clip->child("imge/frame")->add<ImageSprite>(IMG_SIZE, IMG_SIZE);
    column.picture->setName("picture");
    // Puts the middle of the picture on the frame's origin, at -80, -80 for a size of 160, so that
    // it grows from its centre when the frame is scaled.
    column.picture->setPosition(-IMG_SIZE / 2.0, -IMG_SIZE / 2.0);
    column.picture->loadByteArray(bytes);
}

bool CardSheet::isPictureShown(int side) const
{
    return _columns[side].clip->currentFrame() == PICTURE_SHOWN;
}

void CardSheet::showPicture(int side, bool shown)
{
    const Column& column = _columns[side];
    // Asked before stopAt changes the frame that holds the answer. A picture already shown does
    // not pop again.
    if (shown && !isPictureShown(side)) {
        Node& frame = *column.picture->parent();
        frame.setScale(POP_FROM);
        tween(frame, POP_TIME, {.scale = 1, .ease = QEasingCurve::OutBack});
    }
    column.clip->stopAt(shown ? PICTURE_SHOWN : PICTURE_HIDDEN);
    column.picture->setVisible(shown);
}

void CardSheet::updateJuzi(int side)
{
    _sentenceSide = side;
    _sentence->setText(_columns[side].sentence);
    // The sentence before may have left the field scrolled.
    _sentence->setScrollX(0);
    _scrolling = everyFrame([this] { scrollSentence(); });
}

void CardSheet::scrollSentence()
{
    // Moves by 1 a frame; a sentence that fits has nowhere to go and ends the task on its first
    // call.
    if (_sentence->scrollX() < _sentence->maxScrollX())
        _sentence->setScrollX(_sentence->scrollX() + 1);
    else
        _scrolling.cancel();
}
