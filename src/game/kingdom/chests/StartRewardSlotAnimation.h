#pragma once

#include "engine/Scene.h"

namespace tarnhold {

class Animator;

/// Lets the chest's own animation raise the reward cards and bring back the open button.
class StartRewardSlotAnimation final : public Component {
public:
    static void Describe(Schema<StartRewardSlotAnimation>& schema);

    void TriggerRewardSlotAnimation();
    void EnableOpenChestButton();

private:
    Handle<Animator> _rewardSlotsAnimator;
    Handle<SceneObject> _chestButton;
};

} // namespace tarnhold
