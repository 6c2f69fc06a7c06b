#pragma once

#include "core/Enum.h"

namespace tarnhold {

/// The steps of the first-time experience, each reported once per save.
NAMED_ENUM(GameAnalyticsProgression, FTEPrivacyPolicyAccepted = 101, FTETutorialBattleEnter, FTETutorialBattleComplete,
           FTEKingdomEnter, FTEKingdomBuildingEnter, FTEKingdomBuildingComplete, FTERealBattleEnter, FTERealBattleExit,
           FTEChestEnter, FTEChestOpen, FTEChestExit, FTEKingdomFarmBuildStart, FTEKingdomFarmBuildEnd,
           FTEKingdomFarmTaskStart, FTETutorialDialogue1Start, FTETutorialDialogue2Start, FTECastleBlocksPlaced,
           FTECastleWeaponPlaced, FTEChestRewardSelected, FTEChestRewardsAccepted = 121, FTEChestPromptExitToKingdom,
           FTEKingdomTutorialDialogue4Start, FTEKingdomPromptBuild, FTEKingdomTutorialDialogue5Start,
           FTETutorial2Dialogue1Start, FTETutorial2PromptToSelectBlock, FTETutorial2PromptToPressMerge,
           FTETutorial2ConfirmMerge, FTETutorial2Dialogue2Start);

} // namespace tarnhold
