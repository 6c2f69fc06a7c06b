#pragma once

#include "game/battle/projectiles/Projectile.h"

namespace tarnhold {

class SortingGroup;
class StarCallerItemData;

/// A star caller's meteor. It rises small and harmless behind the castles; far above the screen it is aimed, and falls
/// at its full size. Its template has weapon data, for gravity and drag, and a collider that starts disabled.
class AsteroidBattle final : public Projectile {
public:
    static void Describe(Schema<AsteroidBattle>& schema);

    /// Before its start. `castleDirection` is 1 for a castle that faces right, and -1 for a mirrored one.
    void SetAsteroidData(const StarCallerItemData& data, float castleDirection);

    void StartTimers() override { TimedRemoveFromList(Lifetime); }
    void UpdateElementalDisplay() override {}

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    /// Starts the fall.
    void ActivateAsteroid();

    Handle<SortingGroup> _sortingGroup;
    Handle<tarnhold::Collider> _troopKiller;
    /// Its up axis swings into the direction of travel.
    Handle<SceneObject> _flameParticleRoot;

    /// The fall's mass, damage, size, speed, angle, sideways shift and direction, read where they are needed rather
    /// than copied one by one.
    const StarCallerItemData* _data = nullptr;
    float _castleScale = 1;
    bool _falling = false;
};

} // namespace tarnhold
