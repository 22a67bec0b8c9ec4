#pragma once

#include "app/finder/HanziRow.h"
#include "app/finder/SyllableChoice.h"
#include "ui/BaseScene.h"

/// Looks characters up by their reading: the child picks an initial, a final and a tone on a pinyin keyboard.
class FindfontPage : public BaseScene {
public:
    FindfontPage();

    void keyHandle(const KeyEvent& e) override;

protected:
    void load() override;
    void unload() override;

private:
    void addPinyinLine();
    void addKeyboard();
    bool acceptsInput() const { return _keyActivity && !_row->isSliding(); }
    void tap(const PointerEvent& e);

    void moveFocus(Key arrow);
    void enter();
    void choose(SyllableChoice::Outcome outcome, const QString& keySound = {});
    void showChoice();
    void update();

    SyllableChoice _choice;
    FinderCursor _cursor;
    QStringList _findHzArray;
    bool _keyActivity = false;

    std::vector<Ref<FinderKey>> _keys;
    Ref<HanziRow> _row;
    Ref<TextField> _pinyinLine;
    Ref<Clip> _hand;
};
