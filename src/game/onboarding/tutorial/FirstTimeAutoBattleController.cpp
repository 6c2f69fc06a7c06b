/*
 * Marks the shared tutorial step as in battle when its object is created, then compares that step
 * with the battle's own state every frame. Once both say that the player may leave, it points the
 * finger at the way back and moves the step on.
 */
#include "game/onboarding/tutorial/FirstTimeAutoBattleController.h"

#include "game/battle/BattleManagerBase.h"
#include "game/battle/modes/AutoBattleManager.h"
#include "game/framework/player/PlayerData.h"
#include "game/onboarding/tutorial/TutorialFinger.h"
#include "game/onboarding/tutorial/TutorialManager.h"
#include "game/onboarding/tutorial/TutorialState.h"
#include "game/online/analytics/AnalyticsManager.h"

namespace tarnhold {

DESCRIBE(FirstTimeAutoBattleController) {
    FIELDS(ToNextBattleButton, _autoBattleManager, _tutorialFinger, _returnToKingdomButton, _optionsPanelButton);
}

void FirstTimeAutoBattleController::OnCreate() {
    // Returns before `Instance` is set and before the subscription, so an ordinary battle keeps
    // its next-battle button.
    if (PlayerData::Current().ActivateFirstTutorial == 0) return Object().SetActive(false);
    AnalyticsManager::SendTutorialProgressionEvent(GameAnalyticsProgression::FTERealBattleEnter);
    _optionsPanelButton->SetActive(false);
    TutorialManager::Instance->TutorialState = TutorialState::InBattle;
    Instance = this;
    // The only way on from this battle's result is back to the kingdom.
    BattleManagerBase::OnTutorialResultShown.Subscribe(this, [this] { ToNextBattleButton->SetActive(false); });
}

void FirstTimeAutoBattleController::OnUpdate() {
    // A reference, so the assignment below changes the manager's own step; the next frame then
    // fails the first check, and the finger is sent once.
    TutorialState& step = TutorialManager::Instance->TutorialState;
    if (step != TutorialState::TapToReturnKingdomFromBattle) return;
    if (_autoBattleManager->BattleState != BattleState::BattleOverExit) return;
    _tutorialFinger->Tap(_returnToKingdomButton);
    step = TutorialState::ReturnToKingdomFromBattle;
}

} // namespace tarnhold
