/*
 * Turns two animation callbacks into scene changes: one fires the cards' animator, the other shows
 * the chest button.
 */
#include "game/kingdom/chests/StartRewardSlotAnimation.h"

#include "engine/animation/Animator.h"

namespace tarnhold {

DESCRIBE(StartRewardSlotAnimation) {
    FIELDS(_rewardSlotsAnimator, _chestButton);
    OPERATIONS(TriggerRewardSlotAnimation, EnableOpenChestButton);
}

void StartRewardSlotAnimation::TriggerRewardSlotAnimation() {
    // The name must match a trigger in the animator's controller.
    _rewardSlotsAnimator->SetTrigger("ShowRewards");
}

void StartRewardSlotAnimation::EnableOpenChestButton() {
    _chestButton->SetActive(true);
}

} // namespace tarnhold
