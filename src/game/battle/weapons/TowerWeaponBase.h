#pragma once

#include "engine/animation/Tween.h"
#include "game/battle/projectiles/Projectile.h"
#include "game/framework/config/ObjectTemplateList.h"
#include "rules/TowerTopArmStatus.h"

namespace tarnhold {

class Animator;
class TowerTop;
class TowerWeaponRoot;

/// A siege weapon on a tower top. `Shoot` starts its animation, whose events launch the loaded ammunition and load the
/// next. It takes its kind, tier and castle from the tower top above it in the tree, at its start.
class TowerWeaponBase : public Component {
public:
    static void Describe(Schema<TowerWeaponBase>& schema);

    /// Catapults and trebuchets throw at a fixed angle with any speed; the others at a fixed speed in any direction.
    bool IsLobbed() const;
    /// False once it has been destroyed, or lost with its tower top.
    bool IsAlive() const { return _alive && Object().IsActive(); }
    bool IsCooledDown() const { return CoolDown >= CoolDownTime; }
    /// Cooled down, and not a lobbed weapon that stands under a solid room.
    bool ReadyToFire() const;
    /// A lobbed weapon under a solid room, still in its place: it can fire only once it has been knocked loose.
    bool IsShutIn() const;
    /// A lobbed weapon under a phantom room, or on the phantom's tower top, with nothing but phantoms over it: its
    /// shots pass its own castle's walls until they are out of them (`Projectile::PassOwnWalls`).
    bool PassesOwnWalls() const;
    /// Not shut in, and not left with shots that its own castle's walls would stop, as its computer player last found.
    bool CanAttack() const { return IsAlive() && !IsShutIn() && !OwnWallsInTheWay; }
    tarnhold::TowerTop* TowerTop() const { return _towerTop; }
    TowerWeaponRoot& Root() const { return *_towerWeaponRoot; }
    float Health() const { return _health; }

    /// 1 when it shoots to the right, -1 to the left: its castle's mirroring times its own.
    float Facing() const { return Sign(Object().Scale().x); }
    /// The launch direction's angle over the horizontal, in radians, whichever way it faces.
    float Elevation() const;
    void SetElevation(float radians);
    Vec2 LaunchDirection() const { return LaunchAngle->Right() * Facing(); }
    /// `power` is the launch speed of a lobbed weapon, and a factor near 1 on that of an aimed one.
    void Shoot(float power);

    /// The animation's reload and release frames.
    void CreateNewAmmo();
    void Launch();

    void DealDamage(float amount) { _health -= amount; }
    /// It needs this many seconds more before it may fire.
    void Stun(float seconds) { CoolDown = std::max(0.0f, CoolDown - seconds); }
    /// Derives cooldown and health from the castle's effects anew, keeping the share of health that is left.
    void CheckEffects();
    /// Looks for an element room below the tower top.
    void UpdateElemental();
    /// Notes where it stands, to tell later whether it has fallen out from under a room.
    void SetOriginalPosition() { _originalPosition = Object().Position(); }

    /// Its turn gives the launch direction.
    Handle<SceneObject> LaunchAngle;
    /// Holds the loaded ammunition.
    Handle<SceneObject> BulletCreationPoint;
    /// Where a shot leaves, and where enemies aim.
    Handle<SceneObject> ProjectileLaunchPoint;
    Handle<SceneObject> CenterTargetPoint;

    Handle<tarnhold::Castle> Castle;
    TowerTopArmStatus WeaponType = TowerTopArmStatus::NotArmed;
    int Tier = 0;
    const tarnhold::WeaponItemData* WeaponItemData = nullptr;
    /// Null without an element room below.
    const ElementItemData* Elemental = nullptr;
    /// Multiplies every shot's power: 1 for lobbed weapons, the start speed for aimed ones.
    float LaunchPower = 1;
    /// `CoolDown` counts the seconds since the last shot, up to `CoolDownTime`.
    float CoolDown = 0;
    float CoolDownTime = 0;
    /// Replaces the full health when above 0.
    float HealthOverride = 0;
    /// The weapon that the player's drag would fire.
    bool Selected = false;
    /// Found by the computer player whenever it looks for a shot: its castle's own walls would stop every one.
    bool OwnWallsInTheWay = false;
    /// The ammunition that waits for the next release; none between a release and the reload.
    Handle<Projectile> LoadedAmmo;
    /// The power of the shot that the animation is about to release; 0 when none is pending.
    float LaunchForce = 0;

    void OnCreate() final;
    void OnStart() final;
    void OnUpdate() final;
    void OnDisable() final;

protected:
    /// What tells the kinds apart.
    struct Ammunition {
        AllObjectTemplates Template;
        Projectile::FlyingList FlyingList;
    };

    virtual Ammunition GetAmmunition() const = 0;

private:
    bool IsCovered() const;
    void Die();
    void RefreshLoadedAmmo();
    void LaunchProjectile(float launchForce, Vec2 direction);
    void ClearLoadedAmmo();
    void ShowElementOutline();
    void KillOutlineAnimation();

    Handle<Animator> _animator;
    /// The part of an aimed weapon that is seen to swing round to `LaunchAngle`.
    Handle<SceneObject> _turret;
    /// They get a pulsing outline while an element feeds the weapon outside battle.
    std::vector<Handle<SpriteRenderer>> _elementalEffectOutlineSprites;

    Handle<TowerWeaponRoot> _towerWeaponRoot;
    Handle<tarnhold::TowerTop> _towerTop;
    float _health = 0;
    float _healthMax = 0;
    bool _alive = true;
    bool _showsCooldown = false;
    Vec2 _originalPosition{0};
    const ElementItemData* _activeOutlineElement = nullptr;
    Tween _outlineTweenSequence;
    Tween _turretTween;
};

} // namespace tarnhold
