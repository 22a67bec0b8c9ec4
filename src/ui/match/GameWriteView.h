#pragma once

#include "ui/BaseUI.h"
#include "utils/strokes/StrokeTracer.h"

/// The field of the writing match. A character drifts across it; a tap catches it, and then it is traced.
///
/// Sends "game_write_onece" for each stroke judged, with whether it was accepted, and "game_write_complete"
/// with true for a character written or false for one that has drifted off. Takes "update_gmae_times" with
/// the seconds left.
class GameWriteView : public BaseUI {
public:
    GameWriteView(int w, int h);

    /// A character without strokes shows nothing and reports nothing.
    void load(const QString& hz);
    /// Nothing more is reported of that character.
    void unload();

private:
    void startDrift();
    void stopDrift();
    void catchCharacter();
    void startTracing();
    void acceptStroke(int stroke, bool isLast);
    void rejectStroke(int stroke);
    void celebrate();

    Ref<Clip> _background;
    Ref<Clip> _redmc;
    QString _hz;
    Ref<HanZiStrokes> _character;
    Ref<StrokeTracer> _tracer;
    /// Runs on from one character to the next.
    int _errorsInARow = 0;
    Owner _drift;
    Task _timeSignal;
};
