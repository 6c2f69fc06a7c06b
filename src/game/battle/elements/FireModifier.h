#pragma once

#include "game/battle/elements/ElementalModifier.h"

namespace tarnhold {

class FireElementItemData;

/// A shot that burns the rooms around its first hit and blows things apart.
class FireModifier final : public ElementalModifier {
public:
    explicit FireModifier(const FireElementItemData& data);

private:
    void OnWallStaticCollision(Projectile& origin, SceneObject&) override { Explode(origin); }
    void OnDebrisCollision(Projectile& origin) override { Explode(origin); }
    void OnArcaneBubbleCollision(Projectile& origin, ArcaneBubble&) override { ShowBounce(origin); }
    void OnPhysicalCollision(Projectile& origin, Projectile&) override { Explode(origin); }
    void OnElectricCollision(Projectile& origin, Projectile&) override { ShowBounce(origin); }
    void OnArcaneCollision(Projectile& origin, Projectile&) override { Fizzle(origin); }
    void OnFireCollision(Projectile& origin, Projectile& other) override;

    void Explode(Projectile& shot) const;

    const FireElementItemData& _data;
};

} // namespace tarnhold
