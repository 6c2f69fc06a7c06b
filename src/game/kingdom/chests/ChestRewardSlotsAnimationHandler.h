#pragma once

#include "engine/Scene.h"

namespace tarnhold {

class Animator;

/// Lets the cards, once they have flown off, close the chest behind them.
class ChestRewardSlotsAnimationHandler final : public Component {
public:
    static void Describe(Schema<ChestRewardSlotsAnimationHandler>& schema);

    void TriggerChestRerollAnimation();

private:
    Handle<Animator> anim;
};

} // namespace tarnhold
