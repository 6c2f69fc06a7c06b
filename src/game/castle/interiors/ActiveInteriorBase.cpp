/*
 * Gives interiors with an ability their touch test and their cooldown bar, which is an animator
 * posed by code. Initialize shows the bar's frame only in battle and only for CastleA; it reads
 * _inBattleState, which the base sets in OnCreate.
 */
#include "game/castle/interiors/ActiveInteriorBase.h"

#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "game/castle/Castle.h"
#include "game/framework/ui/InputManager.h"

namespace tarnhold {

namespace {

constexpr float TouchRadius = 2.5f;
constexpr const char* ReadyState = "Ready";
constexpr const char* CooldownState = "Cooldown";

} // namespace

DESCRIBE(ActiveInteriorBase) {
    schema.Base<InteriorBase>();
    FIELDS(_cooldownAnimator, _battleFrameBar);
}

void ActiveInteriorBase::Initialize(tarnhold::CastleRoom& room) {
    InteriorBase::Initialize(room);
    _battleFrameBar->SetActive(_inBattleState && Castle->ID == CastleID::CastleA);
}

bool ActiveInteriorBase::InteriorTouched() const {
    return Input::PointerWentDown() &&
           Distance(InputManager::TouchPositionInWorld(), Object().Position()) < TouchRadius;
}

void ActiveInteriorBase::SetAnimationStateToCooldown(float fraction) {
    if (!_cooldownAnimator->Object().IsActive()) return;
    // Speed 0 holds the animation still, so the fraction alone places it: 0.25 shows the state a
    // quarter of the way through.
    _cooldownAnimator->Speed = 0;
    _cooldownAnimator->PlayAt(CooldownState, Clamp01(fraction));
}

void ActiveInteriorBase::SetAnimationStateToIdle() {
    if (!_cooldownAnimator->Object().IsActive()) return;
    _cooldownAnimator->Speed = 1;
    // Playing Ready again on each call would restart it, so it starts only from another state.
    if (_cooldownAnimator->StateName() != ReadyState) _cooldownAnimator->Play(ReadyState);
}

void ActiveInteriorBase::SetCasting(bool on) {
    if (_characterAnimator) _characterAnimator->SetBool("Cast", on);
}

} // namespace tarnhold
