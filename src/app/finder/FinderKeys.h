#pragma once

#include "app/finder/FinderCursor.h"
#include "platform/movie/Clip.h"
#include "platform/text/TextField.h"

/// Something on the finder's page that can be tapped, or reached with the cursor.
class FinderKey : public Node {
public:
    enum class Look { Normal = 1, Selected, Disabled };

    virtual void setLook(Look look);

    const FinderCursor place;

protected:
    FinderKey(const QString& symbol, FinderCursor where, const QString& value);

    Ref<Clip> _mc;
};

/// A key with pinyin letters on it.
class LetterKey : public FinderKey {
public:
    void setLook(Look look) override;

protected:
    LetterKey(FinderCursor where, const QString& letters);

private:
    Ref<TextField> _label;
};

class ShengMuMc : public LetterKey {
public:
    explicit ShengMuMc(int number);
};

class YunMuMc : public LetterKey {
public:
    explicit YunMuMc(int number);
};

class ShengDiaoMc : public FinderKey {
public:
    explicit ShengDiaoMc(int number);
};

/// The tile of a character that was found. `boo` marks it as having a cartoon.
class HanziMc : public FinderKey {
public:
    static constexpr int SIZE = 121;

    HanziMc(int number, const QString& hz, bool boo);
};
