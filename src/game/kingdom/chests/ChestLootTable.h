#pragma once

#include "engine/render/Sprite.h"
#include "game/framework/text/TextKey.h"
#include "game/kingdom/chests/LootTable.h"
#include "game/kingdom/rewards/ChestRewardType.h"

namespace tarnhold {

/// One kind of chest.
class ChestLootTable final : public LootTable {
public:
    static void Describe(Schema<ChestLootTable>& schema);

    /// The reward that a saved roll names, or null when this kind no longer holds it.
    const RewardItemBase* FindReward(ChestRewardType type, int tier) const;

    TextKey TreasureLabel;
    /// In chest points.
    int TreasureCosts = 0;
    /// Of the glow behind it.
    Color TreasureColor;
    Sprite ShutSprite;
    Sprite OpenSprite;
};

} // namespace tarnhold
