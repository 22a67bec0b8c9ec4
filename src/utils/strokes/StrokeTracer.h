#pragma once

#include "utils/strokes/HanZiStrokes.h"
#include "utils/strokes/TracingCheck.h"

/// Lets the pointer trace a character stroke by stroke, in writing order. It draws the finger's trail and
/// reports a verdict on each touch; what an accepted or a wrong stroke looks and sounds like is the owner's affair.
/// Tracing is on as long as the tracer lives, up to the last stroke. Create it with make().
class StrokeTracer : public Owner {
public:
    enum class Verdict {
        Wrong,    ///< The finger left the stroke, or was lifted too early. The stroke stays current.
        Accepted, ///< The next stroke is current now.
        Finished, ///< The last stroke was accepted.
    };
    /// Takes the verdict and the index of the stroke that it is about. It may drop the tracer.
    using Judged = Callback<Verdict, int>;

    StrokeTracer(Ref<HanZiStrokes> character, TracingCheck::Rule rule, Judged judged);

private:
    void press(QPointF position);
    void move(QPointF position);
    void release();

    Ref<HanZiStrokes> _character;
    TracingCheck::Rule _rule;
    Judged _judged;
    int _strokescnt = 0;
    std::optional<TracingCheck> _touch; ///< While a stroke is in progress.
    QPointF _trailEnd;
};
