/*
 * Switches on the clip object that `_clipIndex` selects, and switches it off again five seconds
 * later.
 */
#include "game/kingdom/chests/ChestRewardTier.h"

namespace tarnhold {

namespace {

constexpr double ClipSeconds = 5;

} // namespace

DESCRIBE(ChestRewardTier) {
    FIELDS(_playableClip, _rarity, _clipIndex);
    OPERATIONS(TookAReward);
}

void ChestRewardTier::TookAReward() {
    const Handle<SceneObject> clip = _playableClip.at(static_cast<size_t>(_clipIndex));
    clip->SetActive(true);
    // The handle is captured by value and tested, as the object may be gone by then.
    Delay(ClipSeconds, [clip] {
        if (clip) clip->SetActive(false);
    });
}

} // namespace tarnhold
