#include "game/onboarding/tutorial/TutorialCanvasManager.h"

#include "engine/animation/Animator.h"
#include "game/battle/BattleManagerBase.h"
#include "game/framework/ui/InputManager.h"

namespace tarnhold {

DESCRIBE(TutorialCanvasManager) {
    FIELDS(_tutorialAnim);
}

void TutorialCanvasManager::OnEnable() {
    InputManager::OnLeftMousePressed.Subscribe(this, &TutorialCanvasManager::CancelHint);
}

void TutorialCanvasManager::OnDisable() {
    InputManager::OnLeftMousePressed.Unsubscribe(this);
}

void TutorialCanvasManager::OnUpdate() {
    // A player who never touched the screen must not find the aiming advice over the result.
    const BattleManagerBase* battle = BattleManagerBase::Instance.Get();
    if (battle && battle->BattleState >= BattleState::BeginBattleOver) CancelHint();
}

void TutorialCanvasManager::CancelHint() {
    if (!_tutorialAnim->HasTag("TutorialIdle")) _tutorialAnim->SetTrigger("CancelTutorial");
}

} // namespace tarnhold
