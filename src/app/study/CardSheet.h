#pragma once

#include "app/study/StudyCard.h"
#include "platform/movie/Clip.h"
#include "platform/text/TextField.h"

class ImageSprite;

/// Writes a card into the card page's movie: pinyin, character and picture on either side, and a sentence below.
class CardSheet : public Node {
public:
    explicit CardSheet(const Clip& movie);

    /// With both pictures hidden and the first sentence shown.
    void show(const StudyCard& card);

    bool isPictureShown(int side) const;
    void showPicture(int side, bool shown);

    int sentenceSide() const { return _sentenceSide; }
    /// From its beginning. One that is too long scrolls to its end.
    void updateJuzi(int side);

private:
    struct Column {
        Ref<Clip> clip;
        Ref<TextField> pinyin;
        Ref<TextField> hz;
        Ref<ImageSprite> picture;
        QString sentence;
    };

    static void addPicture(Column& column, const QByteArray& bytes);
    void scrollSentence();

    std::array<Column, StudyCard::SIDES> _columns;
    Ref<TextField> _sentence;
    int _sentenceSide = 0;
    Task _scrolling;
};
