// What the kingdom does for the battles, which come before it and cannot name it. Registered at start-up, so that no
// battle scene or kingdom popup can come first.

#include "game/battle/modes/PvEBattleManager.h"
#include "game/battle/screens/GauntletPopupController.h"
#include "game/framework/popups/PopupManager.h"
#include "game/kingdom/quests/QuestDataStore.h"
#include "game/kingdom/quests/QuestManager.h"
#include "game/kingdom/rewards/GenericRewardsPopup.h"
#include "game/kingdom/rewards/RewardItemBase.h"
#include "game/kingdom/screen/KingdomStateManager.h"

namespace tarnhold {
namespace {

void GoToGauntlet() {
    if (KingdomStateManager::Instance) KingdomStateManager::Instance->GoToGauntletBattle();
}

/// The stage at the quest's saved progress, if the quest is a battle quest with a stage left.
PvEStage DescribeStage(QuestIdentifier quest) {
    const auto* data = QuestDataStore::Reference().GetQuestDataOrDefault<MultistageBattleQuestData>(quest);
    const QuestProgression* progression = QuestManager::Instance->GetQuestProgressionOrDefault(quest);
    if (!data || !progression || progression->CurrentStageIndex >= data->StageCount()) return {};
    const BattleQuestStage& fought = data->Stage(progression->CurrentStageIndex);
    return {
        .Quest = data,
        .Stage = &fought,
        .OpponentCastle = fought.RawOpponentData(),
        .HasEndDialogue = fought.BattleEndDialogue != DialogueType::Undefined,
        .IsLastStage = &fought == &data->BattleQuestStages.back(),
    };
}

void WinStage(QuestIdentifier quest, const BattleQuestStage& stage) {
    Log::Info("Rewards {}", stage.Rewards.size());
    for (const RewardItemBase* reward : stage.Rewards) {
        Log::Info("Reward item{}", reward->GetNameKey().Name());
        reward->AddRewardToInventory();
    }
    PopupManager::Instance->GenericRewardsPopup->ShowRewards(stage.Rewards);
    QuestManager::Instance->AdvanceQuest(quest);
}

[[maybe_unused]] const bool Registered = [] {
    GauntletPopupController::OnRunStarted.Subscribe(nullptr, &GoToGauntlet);
    PvEBattleManager::StageOf.Answer(&DescribeStage);
    PvEBattleManager::OnStageWon.Subscribe(nullptr, &WinStage);
    return true;
}();

} // namespace
} // namespace tarnhold
