#include "game/framework/config/Constants.h"

#include "game/framework/config/ConfigurationPreset.h"

namespace tarnhold {

DESCRIBE(Constants) {
    FIELDS(MaxTreasurePointsBase, MinutesUntilGamePointsAddition, HoursToMaxedGamePoints, MaxSpiritPointsBase,
           MinimumBattlePointsToBattle, MaxGoldPerDayFromBattle, MinDragThreshold);
}

const Constants& Constants::Reference() {
    return *ConfigurationPreset::Reference().Constants;
}

void Constants::OnLoaded() {
    // Each regeneration is rounded and the rest is lost, so less than one point at a time would never add up.
    const float minutesToFull = static_cast<float>(HoursToMaxedGamePoints * 60);
    if (minutesToFull <= 0 || static_cast<float>(MaxSpiritPointsBase) * MinutesUntilGamePointsAddition < minutesToFull)
        throw DataError("each regeneration must give at least one spirit point");
}

} // namespace tarnhold
