#pragma once

#include "game/framework/resources/ResourceType.h"
#include "game/kingdom/rewards/RewardItemBase.h"

namespace tarnhold {

/// Gold, experience, spirit points or chest points, up to their cap. Gems cannot be given this way.
class ResourceReward final : public RewardItemBase {
public:
    static void Describe(Schema<ResourceReward>& schema);

    TextKey GetNameKey() const override;
    Sprite GetSprite() const override;
    void AddRewardToInventory() const override;
    int GetChestHardCurrencyPrice() const override;
    int GetRewardAmount() const override { return Amount; }

    tarnhold::ResourceType ResourceType{};
    int Amount = 0;
};

} // namespace tarnhold
