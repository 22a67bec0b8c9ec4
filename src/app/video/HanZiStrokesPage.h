#pragma once

#include "ui/BaseScene.h"
#include "utils/strokes/StrokeTracer.h"

class FocusRing;

/// Demonstrates a character's stroke order and then lets the child trace it.
class HanZiStrokesPage : public BaseScene {
public:
    /// Begins with `hanzi`; the arrow buttons step through `allHZStr`.
    HanZiStrokesPage(const QString& hanzi, const QString& allHZStr);

    void keyHandle(const KeyEvent& e) override;
    void pause() override;
    void resume() override;

protected:
    void load() override;
    void completeHandler() override;
    void tishiHandler(int count) override;

private:
    /// From top to bottom, which is the way the focus moves.
    enum Button { ESC, YANSHI, LX, PREV, NEXT, BUTTON_COUNT };

    void addButtons();
    void addDrawing();
    void focus(int button);
    void releaseButtons();
    void activate(int button);

    void step(int by);
    void showTexts(const QString& hanzi);
    void playDemo();
    void startTracing();
    void pointOut(int stroke);
    void judged(StrokeTracer::Verdict verdict, int stroke);

    QString _allHZStr;
    qsizetype _hzcnt;
    int _focus = LX;
    bool _isToneShow = false; ///< The first idle hint has been given.

    Ref<Clip> _mc;
    std::array<Ref<Clip>, BUTTON_COUNT> _buttons;
    Ref<FocusRing> _focusRing;
    Ref<HanZiStrokes> _hzStrokes; ///< Null when the first character has no strokes.
    Ref<StrokeTracer> _tracer;    ///< While tracing is on.
};
