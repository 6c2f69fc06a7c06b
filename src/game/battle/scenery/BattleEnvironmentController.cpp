/*
 * Builds the backdrop from the themed data and later drives its animators. `Initialize` has to
 * come first: it fills `_environment`, and until then the crash and wave calls return without
 * doing anything. Both of those work through delayed callbacks on this component.
 */
#include "game/battle/scenery/BattleEnvironmentController.h"

#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/scenery/CloudController.h"
#include "game/battle/scenery/EnvironmentTemplateAnimatorReferences.h"
#include "game/battle/scenery/IslandController.h"
#include "game/battle/scenery/ThemedBattleEnvironmentData.h"

namespace tarnhold {

DESCRIBE(BattleEnvironmentController) {
    FIELDS(_cloudController, _themeOffsetNode, _opponentsGradient);
}

void BattleEnvironmentController::Initialize(IslandTheme environmentTheme, IslandTheme opponentTheme) {
    const auto& data = ThemedBattleEnvironmentData::Reference();
    const ThemedBattleEnvironment* own = data.Find(environmentTheme);
    // With no entry for the player's theme nothing is made, the clouds and the gradient are left
    // alone, and the later calls stay without effect.
    if (!own) return;

    _environment = own->EnvironmentTemplate.Instantiate<EnvironmentTemplateAnimatorReferences>(_themeOffsetNode);
    _cloudController->CreateClouds(*own->ThemedCloudSprites);

    const ThemedBattleEnvironment* opponents = data.Find(opponentTheme);
    // Both pointers lead into the same table, so comparing addresses is enough to tell whether the
    // two themes share an entry.
    const bool differs = opponents && opponents != own;
    _opponentsGradient->Object().SetActive(differs);
    if (differs) _opponentsGradient->Sprite = opponents->ThemedGradient;
}

void BattleEnvironmentController::SetIslandCollision(float time) {
    if (!_environment) return;
    // The trigger is set ahead of the crash by the same lead as the islands use, which keeps them
    // in step: for a crash in 2 seconds it fires after 1.9.
    Delay(time - IslandController::Anticipation, [this] { _environment->ThemeAnimator->SetTrigger("Crash"); });
}

void BattleEnvironmentController::SetApproachWaves(bool islandASailing, bool islandBSailing, float approachTime) {
    if (!_environment) return;
    ShowWaves(islandASailing, islandBSailing);
    Delay(approachTime, [this] { ShowWaves(false, false); });
}

// Does not check `_environment` itself; `SetApproachWaves` does so before calling it or scheduling
// it.
void BattleEnvironmentController::ShowWaves(bool islandASailing, bool islandBSailing) {
    _environment->WaterPlaneAnimator->SetBool("Island_A_Sailing", islandASailing);
    _environment->WaterPlaneAnimator->SetBool("Island_B_Sailing", islandBSailing);
}

} // namespace tarnhold
