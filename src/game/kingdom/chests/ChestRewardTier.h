#pragma once

#include "engine/Scene.h"
#include "game/castle/items/Rarity.h"

namespace tarnhold {

/// The flourish of a claimed reward card: one of its clips shows for a while.
class ChestRewardTier final : public Component {
public:
    static void Describe(Schema<ChestRewardTier>& schema);

    void TookAReward();

private:
    std::vector<Handle<SceneObject>> _playableClip;
    /// Only for the designer.
    tarnhold::Rarity _rarity{};
    int _clipIndex = 5;
};

} // namespace tarnhold
