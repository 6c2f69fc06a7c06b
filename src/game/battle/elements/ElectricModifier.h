#pragma once

#include "game/battle/elements/ElementalModifier.h"

namespace tarnhold {

class ElectricElementItemData;

/// A shot whose current runs on through conductive rooms, hurting and stunning, and that repels other shots.
class ElectricModifier final : public ElementalModifier {
public:
    explicit ElectricModifier(const ElectricElementItemData& data);

private:
    void OnWallStaticCollision(Projectile& origin, SceneObject& target) override;
    void OnDebrisCollision(Projectile&) override {}
    void OnArcaneBubbleCollision(Projectile& origin, ArcaneBubble&) override { SpawnElementalBounceParticles(origin); }
    void OnPhysicalCollision(Projectile& origin, Projectile& other) override { Repel(origin, other); }
    void OnElectricCollision(Projectile& origin, Projectile& other) override;
    void OnArcaneCollision(Projectile& origin, Projectile&) override { Fizzle(origin); }
    void OnFireCollision(Projectile& origin, Projectile& other) override { Repel(origin, other); }

    void Repel(Projectile& origin, Projectile& other) const;
    /// Strikes every room that a current from `position` reaches, once, nearest steps first.
    void Conduct(const Projectile& origin, Vec2 position) const;
    Rooms FindConductionTargets(Vec2 position, Vec2 offset = Vec2(0), float radiusMultiplier = 1) const;
    void Strike(CastleRoomBase& room, const Projectile& shot) const;

    const ElectricElementItemData& _data;
};

} // namespace tarnhold
