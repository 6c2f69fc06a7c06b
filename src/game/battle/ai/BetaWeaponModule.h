#pragma once

#include "engine/physics/Physics.h"
#include "game/battle/ai/BetaModuleBase.h"
#include "game/battle/projectiles/Projectile.h"
#include "rules/WeaponTarget.h"

namespace tarnhold {

class TowerWeaponBase;

/// Fires the computer player's weapons, one at a time, at what their crews were told to prefer.
class BetaWeaponModule final : BetaModuleBase {
public:
    struct FiringParameters {
        /// For `TowerWeaponBase::Shoot`.
        float Power = 0;
        /// The elevation, in radians.
        float Angle = 0;
    };

    explicit BetaWeaponModule(AIPlayerAgentBeta& agent);

    /// Once a frame.
    void FireWeapons(float deltaTime);
    void FireWeapon(TowerWeaponBase& weapon, Vec2 targetPosition, bool addError) const;
    FiringParameters GetWeaponFiringParameters(const TowerWeaponBase& weapon, Vec2 targetPosition, bool addError) const;

    /// The kinds of target that this weapon looks for, the most wanted first.
    std::vector<WeaponTarget> GetTargetOrder(const TowerWeaponBase& weapon) const;

    /// Whether no wall is on the straight line, of which a little at both ends does not count.
    bool TestLineOfSight(Vec2 source, Vec2 target) const;
    /// Whether no wall is on the first two seconds of a lobbed shot at the target.
    bool TestIndirectLineOfSight(const TowerWeaponBase& weapon, Vec2 target) const;
    /// Whether a faultless shot at the target would first meet a wall of the weapon's own castle.
    bool HitsOwnCastle(const TowerWeaponBase& weapon, Vec2 target) const;

private:
    /// Where to aim; none when there is no such target.
    using Target = std::optional<Vec2>;
    /// A finder of one kind of target for the weapon about to fire.
    using FindTargetRoutine = Target (BetaWeaponModule::*)(const TowerWeaponBase& weapon) const;

    Target FindTarget(const TowerWeaponBase& weapon, WeaponTarget kind) const;
    /// Never none.
    Target FindThroneTarget(const TowerWeaponBase& weapon) const;
    Target FindWeaponTarget(const TowerWeaponBase& weapon) const;
    Target FindTroopTarget(const TowerWeaponBase& weapon) const;
    Target FindInterceptTarget(const TowerWeaponBase& weapon) const;
    bool IsClear(Vec2 from, Vec2 to) const;
    /// The solution for a deviation of the power factor (aimed) or of the angle in degrees (lobbed) and an error.
    FiringParameters Solve(const TowerWeaponBase& weapon, Vec2 target, float deviation, float error) const;
    /// The first wall on the first two seconds of a shot with that solution.
    std::optional<RayHit> FirstWallOnFlight(const TowerWeaponBase& weapon, FiringParameters solution) const;

    /// Both go from the greatest threat to the least.
    std::vector<Handle<TowerWeaponBase>> _weaponTargets;
    std::vector<Projectile::FlyingList> _interceptTargets;
    /// Seconds since the last decision to fire.
    float _weaponCooldown = 0;
};

} // namespace tarnhold
