/*
 * Passes its one operation on to the linked animator as the "Reroll" trigger, which
 * `Chest::AcceptRewards` also sends.
 */
#include "game/kingdom/chests/ChestRewardSlotsAnimationHandler.h"

#include "engine/animation/Animator.h"

namespace tarnhold {

DESCRIBE(ChestRewardSlotsAnimationHandler) {
    FIELDS(anim);
    OPERATIONS(TriggerChestRerollAnimation);
}

void ChestRewardSlotsAnimationHandler::TriggerChestRerollAnimation() {
    anim->SetTrigger("Reroll");
}

} // namespace tarnhold
