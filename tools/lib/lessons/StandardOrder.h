#pragma once

#include "common/SourceLine.h"
#include "lessons/StrokeShapes.h"

#include <vector>

namespace tools {

/// A character's strokes as the build names and draws them.
struct BuiltStrokes {
    QChar hanzi;
    QString codes; ///< One code of content/stroke-names.txt a stroke.
    QList<StrokeShape> shapes;
};

/// The class of the national stroke-order standard that a stroke's code falls into: 1 横 and 提, 2 竖 and 竖钩,
/// 3 撇, 4 点 and 捺, 5 every stroke that turns.
QChar standardClass(QChar code);

/// Throws BuildError, listing every character at fault with its first stroke at fault, where a character's strokes,
/// folded into the standard's classes, differ from its line of `standard` in number or order, or where one of its
/// plain strokes (横 提 竖 撇 点 捺) is drawn in another direction than its name says. A line of `exceptions`,
/// "character or * | names | classes | why", lets a run of names pass both where the standard has the classes that
/// it gives; an exception that lets nothing pass is a fault too.
void checkStandardOrder(const std::vector<BuiltStrokes>& built, const QList<SourceLine>& standard,
                        const QList<SourceLine>& exceptions);

} // namespace tools
