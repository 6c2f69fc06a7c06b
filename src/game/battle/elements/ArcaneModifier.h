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
    void OnWallStaticCollision(Projectile& origin, SceneObject&) override { Implode(origin); }
    void OnDebrisCollision(Projectile& origin) override { Implode(origin); }
    void OnArcaneBubbleCollision(Projectile& origin, ArcaneBubble& bubble) override;
    void OnPhysicalCollision(Projectile& origin, Projectile&) override { Implode(origin); }
    void OnElectricCollision(Projectile& origin, Projectile&) override { Fizzle(origin); }
    void OnArcaneCollision(Projectile& origin, Projectile& other) override;
    void OnFireCollision(Projectile& origin, Projectile&) override { Fizzle(origin); }

    void Implode(Projectile& shot) const;

    const ArcaneElementItemData& _data;
};

} // namespace tarnhold
