/*
 * Creates the themed island and steers its animators through entry, halt and crash. `Initialize`
 * has to find an island before the others can act: without one, `EnterToScene` logs an error and
 * the delayed triggers are not scheduled.
 */
#include "game/battle/scenery/IslandController.h"

#include "engine/animation/Animator.h"
#include "game/battle/scenery/IslandTemplateAnimatorReferences.h"
#include "game/battle/scenery/ThemedIslandData.h"

namespace tarnhold {

DESCRIBE(IslandController) {
    FIELDS(_islandRootNodeAnimator, _themeOffsetNode);
}

void IslandController::Initialize(CastleDirection islandDirection, IslandTheme islandTheme) {
    if (const ThemedIsland* island = ThemedIslandData::Reference().Find(islandTheme, islandDirection))
        _island = island->IslandTemplate.Instantiate<IslandTemplateAnimatorReferences>(_themeOffsetNode);
}

void IslandController::EnterToScene(IslandEntryType entryType, float entryTime, bool collideInstantly) {
    if (!_island) {
        Log::Error("EnterToScene(): Island is not loaded yet");
        return;
    }
    for (Animator* animator : {_islandRootNodeAnimator, _island->IslandThemeAnimator,
                               _island->IslandBackgroundNearAnimator, _island->IslandForegroundSurfaceAnimator}) {
        animator->SetTrigger("EnterScene");
        // The animators receive the bare number, -1, 0 or 1, so renumbering `IslandEntryType`
        // would change what they are told.
        animator->SetInteger("IslandEntry", static_cast<int>(entryType));
        animator->SetBool("CollideInstantly", collideInstantly);
    }
    StartRoutine(FitVoyageTo(entryTime));
}

Routine IslandController::FitVoyageTo(float entryTime) {
    co_await EndOfFrame(); // By then the animators have entered the state whose length counts.
    // Stretches the state to fill the voyage: a length of 3 seconds and an entry time of 6 give a
    // speed of 0.5. The entry time must not be 0. The near background and the foreground keep
    // their own speed.
    for (Animator* animator : {_islandRootNodeAnimator, _island->IslandThemeAnimator})
        animator->Speed = animator->StateLength() / entryTime;
}

// The callback keeps the bare pointer, so the trigger's text must outlive the delay, as the
// literals passed by `HaltAfterTime` and `CrashAfterTime` do.
void IslandController::TriggerBefore(float time, const char* trigger) {
    if (!_island) return;
    Delay(time - Anticipation, [this, trigger] {
        _island->IslandBackgroundNearAnimator->SetTrigger(trigger);
        _island->IslandForegroundSurfaceAnimator->SetTrigger(trigger);
    });
}

} // namespace tarnhold
