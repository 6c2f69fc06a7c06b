/*
 * Gives a soldier his side, stats and body from the garrison that sends him, and keeps him turned
 * towards the enemy's throne room. OnCreate fetches the rigid body that Initialize then fills with
 * mass, gravity and drag, so it has to run first. From Initialize until OnDestroy he is listed in
 * his castle's AttackingTrooper.
 */
#include "game/battle/troops/BaseTrooper.h"

#include "engine/physics/Physics.h"
#include "game/battle/BattleManagerBase.h"
#include "game/battle/troops/Garrison.h"
#include "game/castle/Castle.h"
#include "game/castle/interiors/ThroneRoom.h"
#include "game/castle/items/BaseTroopData.h"
#include "game/castle/items/ItemDataStore.h"

namespace tarnhold {
namespace {

constexpr float HaltingDistance = 4;
constexpr float GroundProbeLength = 0.5f;

} // namespace

DESCRIBE(BaseTrooper) {
    FIELDS(_groundLayer);
    schema.Needs<Rigidbody>();
}

void BaseTrooper::OnCreate() {
    _rB2D = Object().Get<Rigidbody>();
    _collider = &Object().Require<Collider>();
}

void BaseTrooper::Initialize(Garrison& garrison, const Effects& localEffects, const Effects& globalEffects) {
    Castle = garrison.Castle;
    SpawnerGarrison = &garrison;
    // The side comes before the direction, because it picks the throne room that the direction is
    // measured against.
    SetOwnerAndTargetThroneroom(Castle->ID);
    DecideAttackDirection();

    InteriorType = garrison.InteriorType;
    TrooperData = ItemDataStore::Reference().TrooperData(InteriorType, garrison.Tier);
    MovementSpeed = Effects::CalculatePositiveModifierResult(
        localEffects, globalEffects, EffectType::TroopMovementSpeed, TrooperData->MovementSpeed);
    UnitHP = Effects::CalculatePositiveModifierResult(localEffects, globalEffects, EffectType::TroopHealth,
                                                      TrooperData->UnitHP);
    _rB2D->SetMass(TrooperData->UnitMass);
    _rB2D->SetGravityScale(TrooperData->UnitGravityScale);
    _rB2D->SetLinearDrag(TrooperData->UnitDrag);
    _rB2D->SetAngularDrag(TrooperData->UnitAngularDrag);
    Castle->AttackingTrooper.emplace_back(this);
}

void BaseTrooper::OnUpdate() {
    DecideAttackDirection();
}

void BaseTrooper::OnDestroy() {
    if (Castle) std::erase(Castle->AttackingTrooper, this);
}

void BaseTrooper::SetOwnerAndTargetThroneroom(CastleID owner) {
    UnitSide = owner;
    if (const BattleManagerBase* battle = BattleManagerBase::Instance)
        _targetThroneRoom = battle->Castles[owner == CastleID::CastleA ? 1 : 0]->ThroneRoom;
}

void BaseTrooper::DecideAttackDirection() {
    // Without a target, AttackDir stays as it was, which is Undefined for a new soldier.
    if (!_targetThroneRoom) return;
    const float way = _targetThroneRoom->Object().Position().x - Object().Position().x;
    if (way == 0) return;
    // From x 5, a throne at x 12 gives 7: LeftToRight and a scale of 1. From x 15 it gives -3:
    // RightToLeft and a mirrored scale of -1.
    AttackDir = way > 0 ? AttackDirection::LeftToRight : AttackDirection::RightToLeft;
    Object().SetLocalScale({Sign(way), 1});
}

bool BaseTrooper::IsGrounded() const {
    // The probe follows his own down, so it slants when he is tilted.
    return Physics::Raycast(Object().Position(), -Object().Up(), GroundProbeLength, _groundLayer).has_value();
}

bool BaseTrooper::IsFrontOfThroneRoom() const {
    return _targetThroneRoom && Distance(Object().Position(), _targetThroneRoom->Object().Position()) < HaltingDistance;
}

Vec2 BaseTrooper::Offset() const {
    return _collider->Centre();
}

} // namespace tarnhold
