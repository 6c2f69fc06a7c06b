#pragma once

#include "engine/scene/Asset.h"

namespace tarnhold {

/// General tuning numbers.
class Constants final : public Asset {
public:
    static void Describe(Schema<Constants>& schema);
    static const Constants& Reference();

    /// The maximum of chest points without a treasury.
    int MaxTreasurePointsBase = 0;
    /// Between two regenerations of spirit points.
    float MinutesUntilGamePointsAddition = 0;
    /// How long spirit points take from none to full.
    int HoursToMaxedGamePoints = 0;
    /// The maximum of spirit points without a silo.
    int MaxSpiritPointsBase = 0;
    /// The stake of a battle when the player has no spirit points.
    int MinimumBattlePointsToBattle = 0;
    int MaxGoldPerDayFromBattle = 0;
    /// How many pixels a held pointer must move to count as a drag.
    float MinDragThreshold = 0;

private:
    void OnLoaded() override;
};

} // namespace tarnhold
