#pragma once

#include "core/Math.h"
#include "engine/physics/LayerMask.h"
#include "game/framework/audio/AudioType.h"
#include "rules/ElementType.h"

#include <memory>
#include <vector>

namespace tarnhold {

class ArcaneBubble;
class CastleRoomBase;
class Collider;
class ElementItemData;
class Projectile;
class Routine;
class SceneObject;
struct WeaponElementalConfig;

/// What one shot's element does, once, depending on what the shot hits. Every shot has its own.
/// This class itself is the modifier of a plain shot, which never reacts.
class ElementalModifier : public std::enable_shared_from_this<ElementalModifier> {
public:
    static std::shared_ptr<ElementalModifier> Empty();
    virtual ~ElementalModifier() = default;

    /// It stays the same after the element has gone off.
    ElementType Type() const;
    /// The element has gone off or was lost.
    bool HasBeenTriggered() const { return _triggered; }
    /// The least relative speed at which another projectile sets it off.
    float MinProjectileImpactTriggerVelocity() const;
    /// Plays where the element goes off.
    AudioType ActivationAudioEffect() const { return _activationAudioEffect; }

    /// Reacts to `target`, unless already triggered. For a room or a shot, that is the object of its body.
    void OnElementCollision(Projectile& origin, SceneObject& target);

    /// Makes an element ready again.
    void Reset() { _triggered = _itemData == nullptr; }
    /// The shot flies on as a plain one.
    void Nullify() { _triggered = true; }
    /// Removes the shot, and its element with it.
    static void Consume(Projectile& shot);

    void AssignElementalConfig(const WeaponElementalConfig* config) { _config = config; }
    /// How the firing weapon shows this element; may be null.
    const WeaponElementalConfig* ElementalConfig() const { return _config; }

protected:
    using Colliders = std::vector<Collider*>;
    using Rooms = std::vector<CastleRoomBase*>;
    /// `Explode` or `Implode`.
    using Push = void (ElementalModifier::*)(const Projectile&) const;

    ElementalModifier(const ElementItemData* itemData, AudioType activationAudioEffect);

    /// `base` up to `minRadius`, falling evenly to nothing at `maxRadius`.
    static float Falloff(float base, float minRadius, float maxRadius, float distance);
    /// The room of every collider in reach, so a room comes as often as it has colliders there.
    static Rooms RoomsAround(Vec2 centre, float radius, LayerMask layers);
    static void BounceBoost(Projectile& origin, const Projectile& other, float force);

    /// Hurts the rooms around `shot` now; in the next frame it pushes the bodies around it and removes the shot.
    void Detonate(Projectile& shot, Push push) const;
    void Explode(const Projectile& origin) const;
    void Implode(const Projectile& origin) const;
    /// The room loses `damage` for each unit of the shot's mass, a weapon on it just `damage`; both less resistance.
    void Hurt(CastleRoomBase& room, float damage, const Projectile& shot) const;

    /// The element's sound and effect, larger for a heavier shot.
    void SpawnElementalActivationParticles(const Projectile& shot, Vec2 at) const;
    void SpawnElementalBounceParticles(const Projectile& shot) const;
    /// Shows the bounce and loses the element.
    void Fizzle(const Projectile& shot);

private:
    // Every element defines all seven reactions; these only log that it has not.

    /// Walls, the ground, weapons and anything that has no reaction of its own.
    virtual void OnWallStaticCollision(Projectile& origin, SceneObject& target);
    virtual void OnDebrisCollision(Projectile& origin);
    virtual void OnArcaneBubbleCollision(Projectile& origin, ArcaneBubble& bubble);
    virtual void OnPhysicalCollision(Projectile& origin, Projectile& other);
    virtual void OnElectricCollision(Projectile& origin, Projectile& other);
    virtual void OnArcaneCollision(Projectile& origin, Projectile& other);
    virtual void OnFireCollision(Projectile& origin, Projectile& other);

    // An element that detonates says what it reaches from `origin`, and how strongly for each unit of the shot's mass.

    virtual Colliders ExplosionSelector(Vec2 /*origin*/) const { return {}; }
    virtual Colliders ImplosionSelector(Vec2 /*origin*/) const { return {}; }
    virtual Rooms AoEDamagerSelector(Vec2 /*origin*/) const { return {}; }
    virtual float CalculateExplosionForce(Vec2 origin, Vec2 target) const;
    virtual float CalculateImplosionForce(Vec2 origin, Vec2 target) const;
    virtual float CalculateAoEDamage(Vec2 origin, Vec2 target) const;

    void ResolveCollision(Projectile& origin, SceneObject& target);
    void MeetShot(Projectile& origin, Projectile& other);
    void AoEDamage(const Projectile& origin) const;
    void SpawnElementalActivationAudio() const;

    const ElementItemData* _itemData;
    const WeaponElementalConfig* _config = nullptr;
    AudioType _activationAudioEffect;
    bool _triggered;
};

} // namespace tarnhold
