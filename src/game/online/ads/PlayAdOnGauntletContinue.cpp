/*
 * Resumes the gauntlet through its battle manager after a watched advertisement; the scene must
 * set that handle, which is followed unchecked.
 */
#include "game/online/ads/PlayAdOnGauntletContinue.h"

#include "engine/Scene.h"
#include "game/battle/modes/GauntletBattleManager.h"

namespace tarnhold {

DESCRIBE(PlayAdOnGauntletContinue) {
    schema.Base<PlayAd>();
    FIELDS(_battleManager);
}

void PlayAdOnGauntletContinue::OnRewardSuccess() {
    Log::Info("Continuing Gauntlet by watching rewarded ad");
    _battleManager->RewardedAdContinue();
}

} // namespace tarnhold
