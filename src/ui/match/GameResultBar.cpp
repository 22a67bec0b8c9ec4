/*
 * Builds one row symbol per character of the result, with the user's count on the left and the
 * opponent's on the right, and stacks the rows downwards.
 */
#include "ui/match/GameResultBar.h"

#include "platform/text/TextField.h"
#include "ui/Symbols.h"

namespace {

constexpr int GREEN = 1;
constexpr int RED = 2;
constexpr int ROW_GAP = 15;

void showCount(const Node& row, const QString& side, const HzCountInfo& info)
{
    row.child<Clip>(side + "_mc")->stopAt(info.isCleared() ? GREEN : RED);
    row.child<TextField>(side + "_tf")->setText(QString::number(info._count));
}

} // namespace

GameResultBar::GameResultBar(const BiyibiResultInfo& info)
{
    setName("resultBar");
    setPointerMode(PointerMode::Button);
    for (int i = 0; const auto& [user, opponent] : info.rows()) {
        const auto row = makeSymbol("BiyibiResultBar");
        showCount(*row, "left", user);
        showCount(*row, "right", opponent);
        row->child<TextField>("hz_tf")->setText(user._hz);
        // Rows 60 high stand at 0, 75 and 150.
        row->setY(i++ * (row->height() + ROW_GAP));
        addChild(row);
    }
    // Has to follow the loop, as the bounds must already take in the rows.
    graphics().fillRect(localBounds(), Qt::transparent); // The gaps between the rows take a tap too.
}
