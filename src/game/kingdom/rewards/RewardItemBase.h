#pragma once

#include "engine/scene/Asset.h"
#include "game/framework/text/TextKey.h"
#include "game/kingdom/rewards/GenericRewardItem.h"
#include "game/kingdom/rewards/RewardItemWrapper.h"

namespace tarnhold {

/// One thing that the player can be given. Within one chest no two rewards may share both type and tier.
class RewardItemBase : public Asset {
public:
    static void Describe(Schema<RewardItemBase>& schema);

    virtual TextKey GetNameKey() const = 0;
    virtual Sprite GetSprite() const = 0;
    virtual void AddRewardToInventory() const = 0;
    /// The gems that unlock it in a chest.
    virtual int GetChestHardCurrencyPrice() const = 0;
    /// The amount to show.
    virtual int GetRewardAmount() const { return 1; }

    /// Grants it, and logs that.
    void AcceptItem() const;
    RewardItemWrapper AsRewardItemWrapper() const;
    GenericRewardItem AsGenericRewardItem() const;

    ChestRewardType RewardType{};
    int Tier = 0;
};

} // namespace tarnhold
