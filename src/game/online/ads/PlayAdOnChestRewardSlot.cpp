/*
 * Once the advertisement has earned its reward, passes the slot set in the scene to the chest to
 * select.
 */
#include "game/online/ads/PlayAdOnChestRewardSlot.h"

#include "engine/Scene.h"
#include "game/kingdom/chests/Chest.h"
#include "game/kingdom/chests/RewardSlot.h"

namespace tarnhold {

DESCRIBE(PlayAdOnChestRewardSlot) {
    schema.Base<PlayAd>();
    FIELDS(RewardSlot);
}

void PlayAdOnChestRewardSlot::OnRewardSuccess() {
    Chest::Instance->SelectSlot(*RewardSlot);
}

} // namespace tarnhold
