#pragma once

#include "engine/Scene.h"

namespace tarnhold {

/// Plays the sound of a battle's rewards for the animation that presents them.
class RewardAnimationHandler final : public Component {
public:
    static void Describe(Schema<RewardAnimationHandler>& schema);

    void PlayVictoryRewardSound();
    void PlayDefeatRewardSound();
    void PlayDrawRewardSound();
};

} // namespace tarnhold
