#pragma once

#include "game/battle/elements/ElementalModifier.h"

namespace tarnhold {

class ArcaneElementItemData;

/// A shot that hurts the rooms around its first hit and pulls things in. It wears bubbles down, and two of its kind
/// that meet become a small vortex.
class ArcaneModifier final : public ElementalModifier {
public:
    explicit ArcaneModifier(const ArcaneElementItemData& data);

private:
    void OnWallStaticCollision(Projectile& origin, SceneObject&) override { Collapse(origin); }
    void OnDebrisCollision(Projectile& origin) override { Collapse(origin); }
    void OnArcaneBubbleCollision(Projectile& origin, ArcaneBubble& bubble) override;
    void OnPhysicalCollision(Projectile& origin, Projectile&) override { Collapse(origin); }
    void OnElectricCollision(Projectile& origin, Projectile&) override { Fizzle(origin); }
    void OnArcaneCollision(Projectile& origin, Projectile& other) override;
    void OnFireCollision(Projectile& origin, Projectile&) override { Fizzle(origin); }

    Colliders ImplosionSelector(Vec2 origin) const override;
    float CalculateImplosionForce(Vec2 origin, Vec2 target) const override;
    Rooms AoEDamagerSelector(Vec2 origin) const override;
    float CalculateAoEDamage(Vec2 origin, Vec2 target) const override;

    void Collapse(Projectile& shot) const { Detonate(shot, &ArcaneModifier::Implode); }

    const ArcaneElementItemData& _data;
};

} // namespace tarnhold
