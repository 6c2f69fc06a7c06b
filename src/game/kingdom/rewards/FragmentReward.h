/*
 * Declares a reward that hands out fragments of one type and shows that type's name and picture.
 */
#pragma once

#include "game/framework/player/QuestFragmentType.h"
#include "game/kingdom/rewards/RewardItemBase.h"

namespace tarnhold {

struct QuestFragmentData;

class FragmentReward final : public RewardItemBase {
public:
    static void Describe(Schema<FragmentReward>& schema);

    TextKey GetNameKey() const override;
    Sprite GetSprite() const override;
    void AddRewardToInventory() const override;
    int GetChestHardCurrencyPrice() const override;

    QuestFragmentType FragmentType{};
    /// How many are granted; it always shows as one.
    int RewardAmount = 1;

private:
    // Throws `std::runtime_error` when the catalogue has no such fragment, so the reference is
    // always to a real entry.
    const QuestFragmentData& FragmentData() const;
};

} // namespace tarnhold
