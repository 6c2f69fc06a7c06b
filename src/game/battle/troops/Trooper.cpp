/*
 * Runs a soldier as a state machine. Hit boxes and contacts choose his state and target, and Act
 * carries that state out once per update by marching, striking or aiming. Opponents lower his
 * UnitHP directly, so OnUpdate compares it with the last value to notice wounds, and checks for
 * death after he has acted. Two routines let him change places with a comrade or wait behind one,
 * and both look at the state again when they resume.
 */
#include "game/battle/troops/Trooper.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/troops/HitBox2D.h"
#include "game/battle/troops/ProjectileLauncher.h"
#include "game/castle/interiors/ThroneRoom.h"
#include "game/castle/items/BaseTroopData.h"
#include "game/castle/items/Effects.h"
#include "game/castle/rooms/CastleRoom.h"

namespace tarnhold {
namespace {

constexpr float SwapTime = 0.45f;
constexpr float QueueingTime = 1;
constexpr int BattleMoves = 5;
/// A share of his full health, lost within one frame.
constexpr float SlightestWound = 0.06f;

constexpr const char* HatEvent = "winter-holidays-2020";
constexpr int TroopsPerHat = 3;

} // namespace

bool Trooper::IsLiveEventActive(std::string_view eventId) {
    return LiveEventActive(eventId);
}

DESCRIBE(Trooper) {
    schema.Base<BaseTrooper>();
    FIELDS(_animator, _rangeAttackDetector, _projectileLauncher, _christmasHat, _livery, _sideColors, _onWounded);
    OPERATIONS(OnFighting, OnShooting);
}

void Trooper::OnCreate() {
    BaseTrooper::OnCreate();
    // The upper bound of Int is left out, so 0, 1 or 2 is drawn and about one soldier in three
    // wears the hat.
    if (_christmasHat && IsLiveEventActive(HatEvent))
        _christmasHat->SetActive(Random::Decoration().Int(0, TroopsPerHat) == 0);
    ChangeState(UnitState::Moving);
}

void Trooper::Initialize(Garrison& garrison, const Effects& localEffects, const Effects& globalEffects) {
    BaseTrooper::Initialize(garrison, localEffects, globalEffects);
    _attackPower = Effects::CalculatePositiveModifierResult(localEffects, globalEffects, EffectType::TroopAttackPower,
                                                            TrooperData->UnitAttackPower);
    _siegePower = Effects::CalculatePositiveModifierResult(localEffects, globalEffects, EffectType::TroopSiegePower,
                                                           TrooperData->UnitSiegePower);
    for (SpriteRenderer* cloth : _livery) cloth->Color = _sideColors.at(static_cast<size_t>(UnitSide));
    // The cast to a reference throws std::bad_cast if an archer's data is of another class.
    if (IsArcher()) _projectileLauncher->Initialize(*Castle, dynamic_cast<const ArcherData&>(*TrooperData));
}

void Trooper::ChangeState(tarnhold::UnitState state) {
    UnitState = state;
    _animator->SetInteger("State", static_cast<int>(state));
}

void Trooper::OnUpdate() {
    BaseTrooper::OnUpdate();
    Act();
    // _lastHP starts at 0, so the first update sees no loss. The threshold uses the health in the
    // data, before modifiers: at 100, a fall from 80 to 73 counts, as 7 is more than 6, but a fall
    // to 75 does not.
    if (std::exchange(_lastHP, UnitHP) - UnitHP > SlightestWound * TrooperData->UnitHP) _onWounded();
    // This comes after Act, so a soldier who dies now is destroyed on his next update.
    if (UnitHP <= 0) ChangeState(UnitState::Dead);
}

void Trooper::Act() {
    switch (UnitState) {
    case UnitState::Moving: return IsFrontOfThroneRoom() ? ChangeState(UnitState::Idle) : March();
    case UnitState::Fighting:
        return _targetTrooper ? Strike(_targetTrooper->UnitHP, _attackPower) : ChangeState(UnitState::Moving);
    case UnitState::SiegeFight:
        return HasThroneToAttack() ? Strike(_targetThroneRoom->CastleRoom->RoomHP, _siegePower)
                                   : ChangeState(UnitState::Idle);
    case UnitState::Shooting:
        return _targetTrooper ? _projectileLauncher->AimAt(_targetTrooper->Offset()) : ChangeState(UnitState::Moving);
    case UnitState::SiegeShoot:
        return HasThroneToAttack() ? _projectileLauncher->AimAt(_targetThroneRoom->Object().Position())
                                   : ChangeState(UnitState::Moving);
    case UnitState::Dead: return Object().Destroy();
    case UnitState::Idle:
    case UnitState::Wait: return;
    }
}

bool Trooper::HasThroneToAttack() const {
    return _targetThroneRoom && !_targetThroneRoom->Destroyed;
}

void Trooper::March() {
    // He is only brought up to speed, so a push that moves him faster is not cut short, and in the
    // air he is left to fall.
    if (_rB2D->Speed() < MovementSpeed && IsGrounded())
        _rB2D->SetVelocity({MovementSpeed * static_cast<float>(AttackDir), 0});
}

void Trooper::Strike(float& hitPoints, float power) {
    if (_animator->HasTag("Fighting"))
        _animator->SetInteger("BattleMove", Random::Decoration().Int(1, BattleMoves + 1));
    // Scaled by the frame time: a power of 10 costs 0.2 in a frame of 0.02 seconds. The damage
    // does not wait for the animation.
    hitPoints -= Time::Delta() * power;
}

void Trooper::OnFighting(const Contact& contact) {
    // Shooting is included, so an archer turns to close combat when an enemy comes within reach.
    if (UnitState == UnitState::Idle || UnitState == UnitState::Moving || UnitState == UnitState::Shooting)
        Engage(contact, UnitState::Fighting, UnitState::SiegeFight);
}

void Trooper::OnShooting(const Contact& contact) {
    // Shooting is left out here, so an archer keeps his target when another enemy comes within
    // bowshot.
    if (UnitState == UnitState::Idle || UnitState == UnitState::Moving)
        Engage(contact, UnitState::Shooting, UnitState::SiegeShoot);
}

void Trooper::Engage(const Contact& contact, tarnhold::UnitState againstTroop, tarnhold::UnitState againstThrone) {
    if (auto* other = contact.OtherObject->Get<Trooper>(); other && other->UnitSide != UnitSide) {
        _targetTrooper = other;
        ChangeState(againstTroop);
    } else if (contact.OtherTag == "Throne" && contact.OtherObject->GetInParents<ThroneRoom>() == _targetThroneRoom) {
        _targetTrooper = nullptr;
        ChangeState(againstThrone);
    }
}

void Trooper::OnContactStay(const Contact& contact) {
    auto* comrade = UnitState == UnitState::Moving && !_isSwapping ? contact.OtherObject->Get<Trooper>() : nullptr;
    if (!comrade || comrade->UnitSide != UnitSide || AttackDir == AttackDirection::Undefined) return;
    // Positive when the comrade is ahead. Marching left from x 5, one at x 3 gives 2, and one at x
    // 7 gives -2 and is ignored, so the soldier in front does not react to the one behind.
    const float lead = (comrade->Object().Position().x - Object().Position().x) * static_cast<float>(AttackDir);
    if (lead < 0) return;

    // Another kind of soldier passes an archer ahead of him; an archer passes one only while that
    // one shoots at the throne. Otherwise he queues.
    const bool belongsInFront = comrade->IsArcher() && (!IsArcher() || comrade->UnitState == UnitState::SiegeShoot);
    StartRoutine(belongsInFront ? SwapWith(comrade) : WaitInLine());
}

void Trooper::OnContactEnd(const Contact& contact) {
    if (contact.OtherTag == "Trooper" && (UnitState == UnitState::Wait || UnitState == UnitState::Idle))
        ChangeState(UnitState::Moving);
}

Routine Trooper::SwapWith(Handle<Trooper> comrade) {
    // Contacts are reported at each physics step, and this flag keeps them from starting another
    // swap during the wait.
    _isSwapping = true;
    co_await Seconds(SwapTime);
    _isSwapping = false;
    // The comrade may be gone by now, which is why he is held by a handle and tested again.
    if (!comrade || comrade->UnitState == UnitState::Dead || UnitState == UnitState::Dead) co_return;

    const Vec2 ownPlace = Object().Position();
    Object().SetPosition(comrade->Object().Position());
    comrade->Object().SetPosition(ownPlace);
}

Routine Trooper::WaitInLine() {
    ChangeState(UnitState::Wait);
    co_await Seconds(QueueingTime);
    // He may have moved on meanwhile, and that state must not be overwritten. From Idle, unlike
    // Wait, the hit boxes can engage him again.
    if (UnitState == UnitState::Wait) ChangeState(UnitState::Idle);
}

} // namespace tarnhold
