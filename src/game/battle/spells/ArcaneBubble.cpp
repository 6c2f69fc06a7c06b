/*
 * Takes a room's shield through raising, standing, shrinking and cooldown. Raising sets
 * `_activated`; from then on each update advances `_timer`, grows the bubble while that is below
 * `_shieldTime` and shrinks it afterwards, until the shrinking clears the flag. `_scaleT` is the
 * place on the growth curve from which the visible size is worked out. The bubble is created only
 * when the room is initialized in the battle state, so its handle is empty elsewhere.
 */
#include "game/battle/spells/ArcaneBubble.h"

#include "engine/animation/Animator.h"
#include "game/battle/BattleManagerBase.h"
#include "game/battle/spells/ArcaneBubbleShield.h"
#include "game/castle/items/ItemDataStore.h"
#include "game/castle/items/SpellItemData.h"
#include "game/framework/state/StateManager.h"

namespace tarnhold {
namespace {

constexpr float ReadyTolerance = 0.001f;
constexpr const char* CooldownState = "TH_Core_CRI_ArcaneShield_Cooldown_01";
constexpr float CooldownClipTime = 1;

/// The speed at which a clip lasts as long as the cooldown.
float AnimSpeedSynchronizedWithCooldown(float cooldownTime, float animClipTime) {
    // A cooldown of 8 seconds and a clip of 1 second give a speed of 0.125. A cooldown of zero
    // would divide by zero, so it gets the normal speed.
    return cooldownTime > 0 ? animClipTime / cooldownTime : 1;
}

bool IsFightOn() {
    return BattleManagerBase::Instance && BattleManagerBase::Instance->BattleState == BattleState::OnBattle;
}

} // namespace

DESCRIBE(ArcaneBubble) {
    schema.Base<SpellInterior>();
    FIELDS(_bubbleTemplate, _growthCurve, _roomAnimator);
}

void ArcaneBubble::Initialize(tarnhold::CastleRoom& room) {
    SpellInterior::Initialize(room);
    _arcaneBubbleData = ItemDataStore::Reference().InteriorData<ArcaneBubbleItemData>(RoomInterior::ArcaneShield, Tier);
    _shieldTime = _arcaneBubbleData->ShieldTime;
    CheckEffects();
    if (_inKingdom) _roomAnimator->Play(CooldownState);
    if (!_inBattleState) return;
    _bubble = _bubbleTemplate.Instantiate<ArcaneBubbleShield>();
    _bubble->Initialize(*this, *_arcaneBubbleData);
}

void ArcaneBubble::OnDisable() {
    SpellInterior::OnDisable();
    if (!_bubble) return;
    _bubble->Object().SetActive(false);
    _bubble->Object().Destroy();
}

float ArcaneBubble::BaseCooldownTime() const {
    return _arcaneBubbleData->CooldownTime;
}

bool ArcaneBubble::ShieldUpOrReadyToUse() const {
    return std::abs(CoolDown) < ReadyTolerance;
}

float ArcaneBubble::MaxSize() const {
    return _bubble ? _growthCurve.Evaluate(1) * _arcaneBubbleData->ShieldSize * _bubble->Radius() : 0;
}

void ArcaneBubble::ActivateBubble() {
    if (!_bubble || !ShieldReadyToUse() || !IsFightOn() || StateManager::Instance->CurrentState != GameState::Battle)
        return;
    _activated = true;
    // Set before the object becomes active, so that it appears as a point at the room and not
    // where it was last raised.
    _bubble->Object().SetLocalPose({.Position = Object().Position(), .Scale = Vec2(0)});
    _bubble->Object().SetActive(true);
    Animate(AnimatorStates::ToActivated);
    SetCasting(true);
}

// For a raised bubble the amount is not used: moving the timer to its limit sends the next update
// into the shrinking branch.
void ArcaneBubble::Stun(float amount) {
    if (_activated)
        _timer = _shieldTime;
    else
        SpellInterior::Stun(amount);
}

void ArcaneBubble::ChangeRemainingTime(float amount) {
    // The current time is also the upper bound: from 5 seconds, -2 gives 3, +2 leaves 5, and -9
    // stops at 0.
    _shieldTime = Clamp(_shieldTime + amount, 0, _shieldTime);
}

void ArcaneBubble::ResetInterior() {
    _timer = 0;
    CoolDown = 0;
}

void ArcaneBubble::OnUpdate() {
    if (!_bubble) return;
    if (IsFightOn()) {
        UpdateStatusDisplay();
        CountDown();
        if (ShieldReadyToUse()) Animate(AnimatorStates::ToReady);
    }
    if (!_activated) return;

    _timer += Time::Delta();
    if (_timer < _shieldTime)
        Grow();
    else
        Shrink();
    _bubble->Object().SetLocalScale(Vec2(_growthCurve.Evaluate(_scaleT) * _arcaneBubbleData->ShieldSize));
}

void ArcaneBubble::Grow() {
    // Clamping before the step lets the value pass 1 by one step at most. Otherwise a standing
    // bubble would pile up growth that the shrinking had to undo first.
    _scaleT = Clamp01(_scaleT) + Time::Delta() * _arcaneBubbleData->GrowthSpeed;
}

void ArcaneBubble::Shrink() {
    _scaleT -= Time::Delta() * _arcaneBubbleData->GrowthSpeed;
    // Written again on each shrinking update, so the full cooldown is still ahead when the bubble
    // closes.
    CoolDown = CooldownTime;
    if (_scaleT >= 0) return;
    _scaleT = 0;
    _timer = 0;
    _activated = false;
    _bubble->Object().SetActive(false);
    Animate(AnimatorStates::ToCooldown, AnimSpeedSynchronizedWithCooldown(CooldownTime, CooldownClipTime));
    SetCasting(false);
}

void ArcaneBubble::Animate(AnimatorStates state, float speed) {
    // The fight's update asks for the ready state again and again; only a change of state reaches
    // the animator, and the speed of a repeated request is dropped with it.
    if (std::exchange(_shownState, state) == state) return;
    _roomAnimator->SetInteger("state", static_cast<int>(state));
    _roomAnimator->Speed = speed;
}

} // namespace tarnhold
