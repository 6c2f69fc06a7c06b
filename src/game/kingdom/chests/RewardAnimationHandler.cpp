/*
 * Passes three animation callbacks on to the audio manager, one sound for each battle outcome; the
 * object keeps no state.
 */
#include "game/kingdom/chests/RewardAnimationHandler.h"

#include "game/framework/audio/AudioManager.h"

namespace tarnhold {

// The methods are listed as operations so that they can be bound by name from scene data.
DESCRIBE(RewardAnimationHandler) {
    OPERATIONS(PlayVictoryRewardSound, PlayDefeatRewardSound, PlayDrawRewardSound);
}

void RewardAnimationHandler::PlayVictoryRewardSound() {
    AudioManager::Play(AudioType::BattleEndEffectRewardNormalVictory);
}

void RewardAnimationHandler::PlayDefeatRewardSound() {
    AudioManager::Play(AudioType::BattleEndEffectRewardNormalDefeat);
}

void RewardAnimationHandler::PlayDrawRewardSound() {
    AudioManager::Play(AudioType::BattleEndEffectRewardNormalDraw);
}

} // namespace tarnhold
