/*
 * Turns a player's moves into taps and pointer strokes on named nodes, then waits on the rig's
 * clock until the screen shows their outcome. The constructor launches to the main menu, so every
 * move starts from there. The waits end in waitUntil(), so a screen that does not come fails the
 * test instead of hanging it.
 */
#include "support/GameRig.h"

#include "app/games/Choices.h"
#include "app/games/ScratchCover.h"
#include "model/HzModel.h"
#include "ui/Utils.h"
#include "ui/widget/TishiBox.h"

GameRig::GameRig(Options options) : AppRig(std::move(options))
{
    launchToMainMenu();
}

void GameRig::waitUntilShown(const QString& path)
{
    waitUntil([&] { return shows(path); });
}

void GameRig::waitWhileShown(const QString& path)
{
    waitUntil([&] { return !shows(path); });
}

QString GameRig::hint() const
{
    const auto box = Utils::tishi();
    return box ? box->_str : QString();
}

void GameRig::closeHint()
{
    waitUntilShown("tishi");
    tap(MIDDLE);
}

void GameRig::spell(const QString& keys)
{
    for (const QString& key : keys.split(' '))
        tap("keyboard/" + key);
}

void GameRig::scratchDownTo(double bottom)
{
    constexpr QRectF AREA = ScratchCover::AREA;
    pointerDown(AREA.topLeft());
    for (double y = AREA.top(); y <= bottom; y += 60) {
        // The pointer stays down between rows, so the move back to the left edge scratches too.
        for (double x = AREA.left(); x <= AREA.right(); x += 53)
            pointerMove({x, y});
        waitFrames(1);
    }
    pointerUp(AREA.topLeft());
}

void GameRig::startCountdown()
{
    closeHint();
    waitWhileShown("Dao321");
}

void GameRig::turnCards(const QString& redButton)
{
    tap(redButton);
    // shows() comes first because find() throws while the card is absent.
    waitUntil([this] { return shows("answer1/label") && find("answer1")->scaleX() == 1; });
}

void GameRig::pickCard(const QString& hz, bool matching)
{
    for (int i = 1; i <= Choices::COUNT; ++i) {
        const QString card = "answer" + QString::number(i);
        // With `matching` false, the first card whose text differs is tapped.
        if ((find<TextField>(card + "/label")->text() == hz) == matching)
            return tap(card);
    }
    throw std::runtime_error("no such card: " + hz.toStdString());
}

QString GameRig::otherHalf(const QString& hz)
{
    const QString word = HzModel::getInstance().getHzTestInfo(hz).value().ci;
    // In the word 大小, 大 gives 小 and 小 gives 大.
    return word.startsWith(hz) ? word.right(1) : word.left(1);
}
