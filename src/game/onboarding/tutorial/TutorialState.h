#pragma once

#include "core/Enum.h"

namespace tarnhold {

/// The steps of the two kingdom tutorials. `None` means that a prompt is out and the player's action is awaited.
NAMED_ENUM(TutorialState, None = -1, FirstDialogue, IndicateBuilding, IndicateDragFromMaterials, EndOfTutorial,
           TapWeapons, DragFromWeapons, WaitingForMaterialBuild, TapToReturnKingdom, TapToBattle, InBattle,
           TapToReturnKingdomFromBattle, TapToBeginChest, ChestRewardsAccepted, ReturnedKingdomFromChest,
           BeginBuildingFarm, BuildingFarm, FarmBuilt, BeginTask, TaskGoingOn, TapToOpenChest, WaitingForChest,
           TapToChooseChestReward, TapToUnlockChestReward, TapToClaimChestRewards, ReturnToKingdomFromChest,
           ReturnToKingdomFromBattle, FarmConstructionTaskReady, TapToHardCurrencyTimeSkip,
           WaitingForHardCurrencyTimeSkip, HardCurrencyTimeSkipReady, TapToTaskResult, WaitingForTaskResult,
           TaskResultReady, WaitingForFarm, Tutorial2State0 = 40, Tutorial2State1, Tutorial2State2, Tutorial2State3,
           Tutorial2State4, Tutorial2State5, Tutorial2State6, Tutorial2State7, Tutorial2State8);

} // namespace tarnhold
