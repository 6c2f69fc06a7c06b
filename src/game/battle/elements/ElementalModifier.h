#pragma once

#include "engine/physics/LayerMask.h"
#include "game/castle/rules/ElementType.h"
#include "game/framework/audio/AudioType.h"

namespace tarnhold {

class ArcaneBubble;
class CastleRoomBase;
class ElementItemData;
class Projectile;
class Routine;
class SceneObject;
struct WeaponElementalConfig;

/// What one shot's element does, once, depending on what the shot hits. Every shot has its own.
/// This class itself is the modifier of a plain shot, which never reacts.
class ElementalModifier {
public:
    static std::shared_ptr<ElementalModifier> Empty();
    virtual ~ElementalModifier() = default;

    /// It stays the same after the element has gone off.
    ElementType Type() const;
    /// The element has gone off or was lost.
    bool HasBeenTriggered() const { return _triggered; }
    /// The least relative speed at which another projectile sets it off.
    float MinProjectileImpactTriggerVelocity() const;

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
    /// A value that is full up to `MinRadius` and falls evenly to nothing at `MaxRadius`, for things on `Layers`.
    struct Falloff {
        float Base;
        float MinRadius;
        float MaxRadius;
        LayerMask Layers;

        float At(float distance) const { return Base * (1 - InverseLerp(MinRadius, MaxRadius, distance)); }
    };

    ElementalModifier(const ElementItemData* itemData, AudioType activationSound);

    /// The room of every collider in reach, so a room comes as often as it has colliders there.
    static std::vector<CastleRoomBase*> RoomsAround(Vec2 centre, float radius, LayerMask layers);

    /// Hurts the rooms around `shot` now; in the next frame it pushes the bodies around it away (or pulls them, if the
    /// force is negative) and removes the shot.
    void Detonate(Projectile& shot, const Falloff& damage, const Falloff& force) const;
    /// The room loses `damage` for each unit of the shot's mass, a weapon on it just `damage`; both less resistance.
    void Hurt(CastleRoomBase& room, float damage, const Projectile& shot) const;

    /// The element's sound and effect, larger for a heavier shot.
    void ShowActivation(const Projectile& shot, Vec2 at) const;
    void ShowBounce(const Projectile& shot) const;
    /// Shows the bounce and loses the element.
    void Fizzle(const Projectile& shot);

private:
    /// Walls, the ground, weapons and anything that has no reaction of its own.
    virtual void OnWallStaticCollision(Projectile& /*origin*/, SceneObject& /*target*/) {}
    virtual void OnDebrisCollision(Projectile& /*origin*/) {}
    virtual void OnArcaneBubbleCollision(Projectile& /*origin*/, ArcaneBubble& /*bubble*/) {}
    virtual void OnPhysicalCollision(Projectile& /*origin*/, Projectile& /*other*/) {}
    virtual void OnElectricCollision(Projectile& /*origin*/, Projectile& /*other*/) {}
    virtual void OnArcaneCollision(Projectile& /*origin*/, Projectile& /*other*/) {}
    virtual void OnFireCollision(Projectile& /*origin*/, Projectile& /*other*/) {}

    void MeetShot(Projectile& origin, Projectile& other);
    /// A routine of the shot itself, which therefore outlives it.
    static Routine PushAndVanish(Projectile& shot, Falloff force);

    const ElementItemData* _itemData;
    const WeaponElementalConfig* _config = nullptr;
    AudioType _activationSound;
    bool _triggered;
};

} // namespace tarnhold
