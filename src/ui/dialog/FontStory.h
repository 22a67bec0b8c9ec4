#pragma once

#include "ui/dialog/BaseDialog.h"

class SwfSprite;

/// A picture book that tells one character's story and offers the series movie.
/// BACK sends COMPLETE_EVENT and then ends it.
class FontStory : public BaseDialog {
public:
    FontStory(QString hanzi, QString hzStory) : _hanzi(std::move(hanzi)), _hzStory(std::move(hzStory)) {}

    void keyHandle(const KeyEvent& e) override;
    void pause() override;
    void resume() override;

protected:
    void load() override;
    void unload() override;
    void clickUp(const PointerEvent& e) override;

private:
    void turnPage(int by);
    void openSeries();
    void closeSeries();

    QString _hanzi;
    QString _hzStory;
    Ref<Clip> _mc;
    Ref<SwfSprite> _series;
};
