/*
 * Chooses at most one greeting animation for a start of the app and hands it to the shared guide
 * player.
 */
#include "app/home/ArrivalGuide.h"

#include "ui/Global.h"
#include "ui/GuideManager.h"
#include "utils/sound/SoundPlayer.h"
#include "utils/store/AppRuningInfo.h"

namespace {

constexpr ArrivalGuide FIRST_INSTALL{QLatin1String("StartInstallGuide"), {700, 300}};
constexpr ArrivalGuide THIRD_DAY{QLatin1String("LoginThreeGuide"), {700, 500}};
constexpr ArrivalGuide BACK_AGAIN{QLatin1String("NotLoginTwoGuide"), {350, 560}, 1.4};

} // namespace

std::optional<ArrivalGuide> ArrivalGuide::takeDue()
{
    if (Global::firstTime("firstInstall"))
        return FIRST_INSTALL;

    const AppRuningInfo& usage = AppRuningInfo::getRuningInfo();
    // Any count but 1 gets a spoken greeting and no guide. At a count of 1 the third-day guide
    // goes before the one for coming back, so when both apply only the former plays.
    if (usage.getInfoByKey(AppRuningInfo::START_COUNT) != 1)
        SoundPlayer::playToneRand({"main02", "main03", "main04"});
    else if (usage.isLoginThree())
        return THIRD_DAY;
    else if (usage.isNotLoginTwo())
        return BACK_AGAIN;
    return std::nullopt;
}

bool ArrivalGuide::isFirstInstall() const
{
    // The symbol alone identifies a guide, so a copy is recognised as well.
    return symbol == FIRST_INSTALL.symbol;
}

void ArrivalGuide::play(Node& parent, const Callback<>& ended) const
{
    GuideManager::getManager()
        .setParent(parent)
        .setPosition(position.x(), position.y())
        .setScale(scale)
        .setListener(ended)
        .play(symbol);
}
