#pragma once

#include "engine/Scene.h"
#include "game/castle/items/Effects.h"
#include "game/castle/rooms/LooseBrickSweeper.h"
#include "game/framework/effects/ParticleType.h"
#include "rules/ElementType.h"

namespace tarnhold {

class Castle;
class CastleRoomBase;
class Collider;
class ElementalModifier;
class ElementItemData;
class PoolableParticleSystem;
class Rigidbody;
class SpriteRenderer;
class TrailRenderer;
class WeaponItemData;

/// Boulders settle into debris; arrows turn into their flight and stick.
NAMED_ENUM(ProjectileType, None, BoulderLike, ArrowLike);

/// Anything that flies in a battle and can hurt. It turns its speed into `Damage` and hands that to what it hits.
class Projectile : public Component, public LooseBrickSweeper {
public:
    /// One of a castle's lists of projectiles in flight: `&Castle::FlyingCannonProjectiles`.
    using FlyingList = std::vector<Handle<Projectile>> tarnhold::Castle::*;
    /// How long a shot may fly, in seconds.
    static constexpr float Lifetime = 30;

    static void Describe(Schema<Projectile>& schema);

    virtual float AmmoGravity() const;
    virtual float AmmoMass() const;
    virtual float AmmoImpactDamageMultiplier() const;
    virtual float AmmoLinearDrag() const;
    virtual float AmmoAngularDrag() const;

    /// Takes over the firing weapon's values, and gets a fresh modifier of its element, which may be null.
    void RefreshData(const tarnhold::WeaponItemData* itemData, const Effects& localEffects,
                     const Effects& globalEffects, const ElementItemData* elemental);
    /// Never missing: a plain shot has the empty modifier.
    ElementalModifier& Modifier() const { return *_modifier; }
    /// Shows the element that the shot still carries, with its trails.
    virtual void UpdateElementalDisplay();

    /// Sets `Castle` and `ActiveInFlight`, and joins the list until it hits something or is destroyed.
    void JoinFlight(tarnhold::Castle& castle, FlyingList list);
    void RemoveFromList();
    /// Starts all that a weapon's shot does by the clock, its removal after `Lifetime` included.
    virtual void StartTimers();
    /// Has it taken out of its flight list and removed when `time` is over.
    void TimedRemoveFromList(float time);
    void RemoveImmediate();
    bool IsStuck() const { return _stuckInStatic; }
    /// Stops it for good and makes it a child of `target`.
    void GetStuck(SceneObject& target);
    /// From now on arcane bubbles stop it.
    void EnableBubbleCollision();
    /// Lets it through the walls of its own castle, and the weapons on them, until it has left the space that they take
    /// up: it was lobbed up through a phantom room, which a shot passes straight through, and must not land in the
    /// rooms beside it nor in their weapons.
    void PassOwnWalls();

    tarnhold::ProjectileType ProjectileType = ProjectileType::None;
    /// Who fired it.
    Handle<tarnhold::Castle> Castle;
    /// Both are found on the object at its creation; loaded ammunition gets its body only when it is launched.
    Handle<Rigidbody> Body;
    Handle<tarnhold::Collider> Collider;
    Handle<TrailRenderer> TrailBasic;
    /// Null for an arrow.
    const tarnhold::WeaponItemData* WeaponItemData = nullptr;
    float Damage = 0;
    bool AffectedByWind = true;
    /// While false, `Damage` is held at 0.
    bool CanDealDamage = true;
    bool Launched = false;
    bool ActiveInFlight = false;
    /// The list of its castle that holds it while it flies.
    FlyingList CastleFlyingProjectiles = nullptr;
    bool HasHitShield = false;

    void OnCreate() override;
    /// Gives the body the ammunition's mass and gravity, and keeps its velocity.
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnLateUpdate() override;
    void OnContactBegin(const Contact& contact) override;
    void OnTriggerBegin(const Contact& contact) override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    /// Whether it may leave the battlefield and come back.
    bool _ignoreKillPlanes = false;

private:
    const tarnhold::WeaponItemData& Data() const;
    bool CanHit() const;
    bool IsDebris() const;
    bool HasLeftTheField() const;
    void PointAlong(Vec2 velocity);
    void TriggerElement(SceneObject& target);
    void HitRoom(CastleRoomBase& room, ElementType element);
    void HitOther(const Contact& contact, const Projectile* otherShot);
    void ReturnTrailToPool();
    Routine ClearTheWeapon();
    Routine LeaveOwnBubble();
    Routine SettleIntoDebris();
    Routine LeaveOwnWalls(Rect castle);
    void SetFlyingLayer();

    Handle<SpriteRenderer> _mainSprite;
    Handle<SceneObject> _elementalEffectRoot;
    /// What a weapon's shot only has once it flies, such as its troop hitter.
    Handle<SceneObject> _flightParts;

    Effects _localEffects;
    Effects _globalEffects;
    std::shared_ptr<ElementalModifier> _modifier;
    /// The element that it still carries.
    ElementType _activeElement = ElementType::Physical;
    Handle<PoolableParticleSystem> _effectTrailParticles;
    /// Where the pool keeps that effect.
    Handle<SceneObject> _trailHome;
    ParticleType _activeTrailParticleType = ParticleType::None;

    float _activeInFlightTimer = 0;
    /// A boulder's debris check; whether it runs is read from it rather than kept in a flag.
    RoutineHandle _debrisCheck;
    bool _startInsideBubble = false;
    bool _meetsBubbles = false;
    bool _passesOwnWalls = false;
    bool _firstBubbleCheck = true;
    /// Once it has hit something the wind leaves it alone.
    bool _collided = false;
    bool _stuckInStatic = false;
};

} // namespace tarnhold
