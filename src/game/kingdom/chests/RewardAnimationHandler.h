#pragma once

#include "engine/Scene.h"

namespace tarnhold {

/// Lets a battle result's reward animation play the fanfare of its outcome.
class RewardAnimationHandler final : public Component {
public:
    static void Describe(Schema<RewardAnimationHandler>& schema);

    void PlayVictoryRewardSound();
    void PlayDefeatRewardSound();
    void PlayDrawRewardSound();
};

} // namespace tarnhold
