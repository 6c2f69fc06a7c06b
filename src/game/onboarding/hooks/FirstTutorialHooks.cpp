// The first tutorial's answers to screens that know nothing of its steps. They are registered at start-up, so that
// they hold in every scene, as the screens' own checks did; each acts only while the first tutorial runs.

#include "game/battle/BattleManagerBase.h"
#include "game/framework/core/CollectionExtensions.h"
#include "game/framework/displays/TimeDisplayController.h"
#include "game/framework/player/PlayerData.h"
#include "game/kingdom/chests/Chest.h"
#include "game/kingdom/chests/ChestViewManager.h"
#include "game/kingdom/panels/BuildingPanelMasterController.h"
#include "game/kingdom/panels/HardCurrencyTimeSkip.h"
#include "game/onboarding/tutorial/TutorialManager.h"
#include "game/onboarding/tutorial/TutorialState.h"

namespace tarnhold {
namespace {

using enum TutorialState;

bool InTutorial() {
    return PlayerData::Current().InFirstTutorial();
}

TutorialState& Step() {
    return TutorialManager::Instance->TutorialState;
}

void GoTo(TutorialState step) {
    if (InTutorial()) Step() = step;
}

/// No skip while the farm is being built: the skip is introduced with the farm's first task.
std::optional<bool> OfferSkip() {
    if (Step() == FarmConstructionTaskReady) return true;
    if (Step() == BuildingFarm) return false;
    return std::nullopt;
}

/// The finger waits while the chest opens or a payment is asked, and points at what is to be taken next.
void FollowChest(ChestMoment moment) {
    switch (moment) {
    case ChestMoment::Shown: return GoTo(TapToOpenChest);
    case ChestMoment::PaymentClosed:
    case ChestMoment::RewardsComing: return GoTo(WaitingForChest);
    case ChestMoment::RewardsOffered: return GoTo(TapToChooseChestReward);
    case ChestMoment::RewardClaimed: return GoTo(TapToUnlockChestReward);
    case ChestMoment::LastRewardClaimed: return GoTo(TapToClaimChestRewards);
    case ChestMoment::RewardsAccepted: return GoTo(ChestRewardsAccepted);
    }
}

/// The tutorial means the farm's task to be skipped, but the player may as well wait it out.
void TakeTaskResult() {
    static constexpr std::array StepsOfTheTask{
        FarmConstructionTaskReady, TapToHardCurrencyTimeSkip, WaitingForHardCurrencyTimeSkip,
        HardCurrencyTimeSkipReady, TapToTaskResult,           WaitingForTaskResult};
    if (InTutorial() && Contains(StepsOfTheTask, Step())) Step() = TaskResultReady;
}

[[maybe_unused]] const bool Registered = [] {
    TimeDisplayController::TutorialSkipOffer.Answer(&OfferSkip);
    BattleManagerBase::OnTutorialResultSettled.Subscribe(nullptr, [] { Step() = TapToReturnKingdomFromBattle; });
    Chest::OnMoment.Subscribe(nullptr, &FollowChest);
    ChestViewManager::OnLeaving.Subscribe(nullptr, [] { GoTo(ReturnToKingdomFromChest); });
    HardCurrencyTimeSkip::OnOffered.Subscribe(nullptr, [] {
        if (InTutorial() && Step() == FarmConstructionTaskReady) Step() = TapToHardCurrencyTimeSkip;
    });
    HardCurrencyTimeSkip::OnPaid.Subscribe(nullptr, [] { GoTo(HardCurrencyTimeSkipReady); });
    BuildingPanelMasterController::OnTaskResultTaken.Subscribe(nullptr, &TakeTaskResult);
    return true;
}();

} // namespace
} // namespace tarnhold
