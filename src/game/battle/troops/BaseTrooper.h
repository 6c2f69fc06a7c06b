#pragma once

#include "engine/Scene.h"
#include "engine/physics/LayerMask.h"
#include "game/battle/troops/UnitState.h"
#include "rules/CastleID.h"
#include "rules/RoomInterior.h"

namespace tarnhold {

class BaseTroopData;
class Castle;
class Collider;
class Effects;
class Garrison;
class Rigidbody;
class ThroneRoom;

NAMED_ENUM(AttackDirection, Undefined, LeftToRight, RightToLeft = -1);

/// A soldier's side, stats and body, and the way to the enemy's throne. What he does there is up to `Trooper`.
class BaseTrooper : public Component {
public:
    static void Describe(Schema<BaseTrooper>& schema);

    /// Takes kind, tier and castle from the garrison that sends him.
    virtual void Initialize(Garrison& garrison, const Effects& localEffects, const Effects& globalEffects);

    bool IsArcher() const { return InteriorType == RoomInterior::Archers; }
    bool IsFrontOfThroneRoom() const;
    /// The middle of his body, in the world.
    Vec2 Offset() const;

    float UnitHP = 0;
    float MovementSpeed = 0;
    CastleID UnitSide = CastleID::CastleA;
    /// Who sent him.
    Handle<tarnhold::Castle> Castle;
    Handle<Garrison> SpawnerGarrison;
    AttackDirection AttackDir = AttackDirection::Undefined;
    const BaseTroopData* TrooperData = nullptr;
    RoomInterior InteriorType = RoomInterior::Empty;
    tarnhold::UnitState UnitState = UnitState::Idle;

    void OnCreate() override;
    /// Turns him towards the enemy's throne.
    void OnUpdate() override;
    void OnDestroy() override;

protected:
    bool IsGrounded() const;

    Handle<ThroneRoom> _targetThroneRoom;
    Handle<Rigidbody> _rB2D;

private:
    void SetOwnerAndTargetThroneroom(CastleID owner);
    void DecideAttackDirection();

    LayerMask _groundLayer;
    Handle<Collider> _collider;
};

} // namespace tarnhold
