/*
 * Sets the stage for a battle and directs its opening. Build hands out the themes; then either
 * SailIn brings both islands to a crash, or SailInAlone brings the left one and SailInOpponent
 * later sends the right one into it. Both routes go through CrashAfterTime, which gives the
 * islands and the environment the same delay so that impact and effects coincide. Camera framing
 * runs apart from this: FrameCamera remembers the aspect it framed, and OnUpdate repeats it when
 * the camera's aspect differs.
 */
#include "game/battle/Battlefield.h"

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "game/battle/drivers/AIPlayerAgentBase.h"
#include "game/battle/drivers/HumanPlayerAgent.h"
#include "game/battle/scenery/BattleEnvironmentController.h"
#include "game/battle/scenery/IslandController.h"
#include "game/battle/screens/BattleResultScreen.h"
#include "game/framework/state/TransitionManager.h"
#include "rules/CastleDirection.h"

namespace tarnhold {
namespace {

constexpr float NarrowAspect = 4.0f / 3;
constexpr float WideAspect = 16.0f / 9;
constexpr Battlefield::Framing NarrowFraming{20, 48};
constexpr Battlefield::Framing WideFraming{14, 38};

IslandTheme ValidOrGrass(IslandTheme theme, const char* whose) {
    if (IslandThemeExtensions::IsValid(theme)) return theme;
    Log::Warning("Initialized battle environment with unexpected {} theme ID {}", whose, static_cast<int>(theme));
    return IslandTheme::Grass;
}

} // namespace

DESCRIBE(Battlefield) {
    FIELDS(LeftCastleSpawnPoint, RightCastleSpawnPoint, AiPlayerAgentA, AiPlayerAgentB, TouchDriver, ControlsCanvas,
           ResultScreen, _leftIslandController, _rightIslandController, _battleEnvironmentController, _herald);
}

Battlefield::Framing Battlefield::FramingFor(float aspect) {
    const float wideness = InverseLerp(NarrowAspect, WideAspect, aspect);
    return {Lerp(NarrowFraming.Height, WideFraming.Height, wideness),
            Lerp(NarrowFraming.Size, WideFraming.Size, wideness)};
}

void Battlefield::FrameCamera() {
    _framedAspect = TransitionManager::Instance->MainCamera->Aspect();
    const Framing framing = FramingFor(*_framedAspect);
    TransitionManager::Instance->OrderOffScreenCameraShift({0, framing.Height}, framing.Size);
}

void Battlefield::OnUpdate() {
    // The stored aspect is empty until the first FrameCamera, so a scene that never asks for
    // framing is not reframed from here.
    if (_framedAspect && *_framedAspect != TransitionManager::Instance->MainCamera->Aspect()) FrameCamera();
}

void Battlefield::Build(IslandTheme theme, IslandTheme opponentTheme) {
    // Both themes are replaced before they are passed on, so that an island and the environment
    // get the same fallback.
    theme = ValidOrGrass(theme, "player");
    opponentTheme = ValidOrGrass(opponentTheme, "opponent");
    _leftIslandController->Initialize(CastleDirection::LeftToRight, theme);
    _rightIslandController->Initialize(CastleDirection::RightToLeft, opponentTheme);
    _battleEnvironmentController->Initialize(theme, opponentTheme);
}

void Battlefield::SailIn(float time) {
    _leftIslandController->EnterToScene(IslandEntryType::Sailing, time, true);
    _rightIslandController->EnterToScene(IslandEntryType::Sailing, time, true);
    CrashAfterTime(time);
    _herald->SetTrigger("GetReady");
}

void Battlefield::SailInAlone(float time) {
    _leftIslandController->EnterToScene(IslandEntryType::Sailing, time, false);
    // The left island only halts here; its crash is scheduled when SailInOpponent calls
    // CrashAfterTime for both islands.
    _leftIslandController->HaltAfterTime(time);
    _battleEnvironmentController->SetApproachWaves(true, false, time);
}

void Battlefield::SailInOpponent(float time) {
    _rightIslandController->EnterToScene(IslandEntryType::SailingOffscreen, time, true);
    CrashAfterTime(time);
}

void Battlefield::CrashAfterTime(float time) {
    _leftIslandController->CrashAfterTime(time);
    _rightIslandController->CrashAfterTime(time);
    SetEnvironmentCollisionEffects(time);
}

void Battlefield::SetEnvironmentCollisionEffects(float time) {
    _battleEnvironmentController->SetIslandCollision(time);
    _battleEnvironmentController->SetApproachWaves(true, true, time);
}

void Battlefield::AnnounceFight() {
    _herald->SetTrigger("Fight");
}

} // namespace tarnhold
