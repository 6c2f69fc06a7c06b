/*
 * Maps what a fire shot hits to one of three outcomes: it bursts, bounces with its element intact,
 * or loses the element and flies on. Bursting goes through the base class, which calls back into
 * the overrides here for targets and strengths.
 */
#pragma once

#include "game/battle/elements/ElementalModifier.h"

namespace tarnhold {

class FireElementItemData;

/// A shot that burns the rooms around its first hit and blows things apart.
class FireModifier final : public ElementalModifier {
public:
    explicit FireModifier(const FireElementItemData& data);

private:
    void OnWallStaticCollision(Projectile& origin, SceneObject&) override { Burst(origin); }
    void OnDebrisCollision(Projectile& origin) override { Burst(origin); }
    void OnArcaneBubbleCollision(Projectile& origin, ArcaneBubble&) override { SpawnElementalBounceParticles(origin); }
    void OnPhysicalCollision(Projectile& origin, Projectile&) override { Burst(origin); }
    // Showing the bounce does not spend the element, so a later hit can still burst.
    void OnElectricCollision(Projectile& origin, Projectile&) override { SpawnElementalBounceParticles(origin); }
    void OnArcaneCollision(Projectile& origin, Projectile&) override { Fizzle(origin); }
    void OnFireCollision(Projectile& origin, Projectile& other) override;

    Colliders ExplosionSelector(Vec2 origin) const override;
    float CalculateExplosionForce(Vec2 origin, Vec2 target) const override;
    Rooms AoEDamagerSelector(Vec2 origin) const override;
    float CalculateAoEDamage(Vec2 origin, Vec2 target) const override;

    // Explode is protected in the base, so its address has to be taken through this class.
    void Burst(Projectile& shot) const { Detonate(shot, &FireModifier::Explode); }

    // Held by reference, so the data must outlive the modifier, including the frame a burst waits.
    const FireElementItemData& _data;
};

} // namespace tarnhold
