/*
 * Runs a siege weapon from its start on a tower top to its loss in battle. `OnStart` takes castle,
 * kind and tier from the tower top and derives the stats; `OnUpdate` then counts the cooldown up
 * and notices death. A shot takes two steps: `Shoot` stores the power and triggers the animation,
 * and `Launch` later frees the loaded projectile with that power. `LoadedAmmo` and `LaunchForce`
 * carry the shot between them and are cleared together once it is off, so that `CreateNewAmmo` can
 * load again.
 */
#include "game/battle/weapons/TowerWeaponBase.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/weapons/TowerWeaponRoot.h"
#include "game/battle/weapons/WeaponKinds.h"
#include "game/castle/Castle.h"
#include "game/castle/items/ElementItemData.h"
#include "game/castle/items/ItemDataStore.h"
#include "game/castle/items/WeaponItemData.h"
#include "game/castle/rooms/TowerTop.h"
#include "game/framework/state/StateManager.h"

namespace tarnhold {
namespace {

/// A weapon that is farther than this from its place has fallen out from under whatever covered it.
constexpr float DislodgedDistance = 3;
constexpr float OutlinePulseTime = 1;
/// Shorter than any aimed weapon's wind-up.
constexpr float TurretSwingTime = 0.2f;

} // namespace

DESCRIBE(TowerWeaponBase) {
    FIELDS(LaunchAngle, BulletCreationPoint, ProjectileLaunchPoint, CenterTargetPoint, _animator, _turret,
           _elementalEffectOutlineSprites);
    OPERATIONS(CreateNewAmmo, Launch);
}

void TowerWeaponBase::OnCreate() {
    _towerWeaponRoot = Object().GetInParents<TowerWeaponRoot>();
}

void TowerWeaponBase::OnStart() {
    _towerTop = Object().GetInParents<tarnhold::TowerTop>();
    // Away from any castle it is only scenery.
    if (!_towerTop) return SetEnabled(false);

    Castle = _towerTop->Castle;
    WeaponType = _towerTop->RoomData->ArmStatus;
    Tier = _towerTop->RoomData->WeaponTier;
    WeaponItemData = ItemDataStore::Reference().WeaponData(WeaponType, Tier);
    // `IsLobbed` looks up `WeaponType`, so the type must be set before this.
    LaunchPower = IsLobbed() ? 1 : WeaponItemData->ProjectileStartSpeed;

    // This sets `CoolDownTime` and `_healthMax`, so it must come before the two copies below,
    // which start the weapon ready to fire and at full health.
    CheckEffects();
    UpdateElemental();
    CoolDown = CoolDownTime;
    _health = _healthMax;
}

void TowerWeaponBase::OnUpdate() {
    if (_health <= 0) return Die();
    if (IsCooledDown()) {
        CoolDown = CoolDownTime;
    } else if (StateManager::Instance->CurrentState == GameState::Battle) {
        CoolDown += Time::Delta();
        _showsCooldown = Castle->ID == CastleID::CastleA;
    }
    if (_showsCooldown) Root().ShowCooldown(1 - Clamp01(CoolDown / CoolDownTime));
    // Cleared only after the call above, so that the frame that completes the cooldown still
    // passes 0 and hides the bar: 3.99 s plus 0.02 s of 4 s clamps to 1 and leaves 0.
    _showsCooldown &= !IsCooledDown();
}

void TowerWeaponBase::OnDisable() {
    if (_towerWeaponRoot) Root().HideMarkers();
}

void TowerWeaponBase::Die() {
    // `OnUpdate` calls this whenever it finds no health left; the exchange lets the loss be
    // reported only once.
    if (!std::exchange(_alive, false)) return;
    _towerTop->LoseWeapon();
    Castle->RemoveWeaponInBattle(this);
}

void TowerWeaponBase::CheckEffects() {
    if (!WeaponItemData) return;
    const Effects& local = _towerTop->LocalEffects;
    const Effects& global = Castle->GlobalEffects;
    CoolDownTime = Effects::CalculateNegativeModifierResult(local, global, EffectType::WeaponCooldown,
                                                            WeaponItemData->CoolDownTime);

    if (HealthOverride > 0) {
        _healthMax = HealthOverride;
    } else {
        // The share is taken before the maximum changes: 30 of 60 is a half, so a new maximum of
        // 80 leaves 40. An override, in the branch above, changes the maximum alone.
        const float share = Clamp01(_health / _healthMax);
        _healthMax =
            Effects::CalculatePositiveModifierResult(local, global, EffectType::WeaponHealth, WeaponItemData->HP);
        _health = share * _healthMax;
    }
}

bool TowerWeaponBase::IsLobbed() const {
    const WeaponKind* kind = FindWeaponKind(WeaponType);
    return kind && kind->Lobbed;
}

// The grid tells what was built above, the distance whether the weapon still stands there. A
// phantom (`NoClip`) room does not cover, nor does the missing cell above the top row.
bool TowerWeaponBase::IsCovered() const {
    const RoomData* above = Castle->GetRoomData(_towerTop->RoomData->Y + 1, _towerTop->RoomData->X);
    return above && !above->IsEmpty() && above->RoomInterior != RoomInterior::NoClip &&
           Distance(Object().Position(), _originalPosition) <= DislodgedDistance;
}

// Needs a phantom directly above or below, then checks the column upwards. For a weapon in row 2
// with a phantom in row 3 and its tower top in row 4, both are skipped, but an ordinary room in
// row 5 makes the answer false.
bool TowerWeaponBase::PassesOwnWalls() const {
    if (!_towerTop || !IsLobbed()) return false;
    const int y = _towerTop->RoomData->Y;
    const int x = _towerTop->RoomData->X;
    const auto isPhantom = [&](int row) {
        const RoomData* cell = Castle->GetRoomData(row, x);
        return cell && cell->IsRoomBlock() && cell->RoomInterior == RoomInterior::NoClip;
    };
    if (!isPhantom(y + 1) && !isPhantom(y - 1)) return false;
    // Only a phantom and the tower top that it wears let a shot through: an ordinary room anywhere over the weapon
    // must still stop it.
    for (int row = y + 1; row < Castle::Height; ++row) {
        const RoomData* cell = Castle->GetRoomData(row, x);
        if (!cell || cell->IsEmpty() || isPhantom(row) || (cell->IsTowerTop() && isPhantom(row - 1))) continue;
        return false;
    }
    return true;
}

bool TowerWeaponBase::IsShutIn() const {
    return _towerTop && IsLobbed() && IsCovered();
}

bool TowerWeaponBase::ReadyToFire() const {
    return WeaponItemData && IsAlive() && IsCooledDown() && !IsShutIn();
}

float TowerWeaponBase::Elevation() const {
    // The y of a unit vector is the sine of its angle. The clamp keeps rounding from pushing it
    // past 1, where `asin` gives NaN, and the absolute value makes a downward aim read as positive
    // too.
    return std::asin(Clamp01(std::abs(LaunchAngle->Right().y)));
}

// `LaunchAngle` turns at once, so a shot's direction never waits for the turret, which only
// follows for show. The running swing is stopped first, or two tweens would turn the turret at
// once.
void TowerWeaponBase::SetElevation(float radians) {
    LaunchAngle->SetRotation(radians * RadiansToDegrees * Facing());
    if (!_turret) return;
    _turretTween.Stop();
    _turretTween = Tween::Rotate(*_turret, LaunchAngle->LocalRotation(), TurretSwingTime).With(Ease::OutQuad);
}

void TowerWeaponBase::Shoot(float power) {
    // The cooldown restarts here and not at the release, so the weapon does not count as ready
    // during its wind-up. Readiness is not checked here; that is up to the caller.
    CoolDown = 0;
    LaunchForce = power;
    _animator->SetTrigger("launch");
}

void TowerWeaponBase::CreateNewAmmo() {
    if (LoadedAmmo) return;
    const Template ammunition = StateManager::ObjectTemplateListRef().GetFromAllTemplates(GetAmmunition().Template);
    LoadedAmmo = ammunition.Instantiate<Projectile>(BulletCreationPoint);
    RefreshLoadedAmmo();
}

void TowerWeaponBase::RefreshLoadedAmmo() {
    if (LoadedAmmo && WeaponItemData)
        LoadedAmmo->RefreshData(WeaponItemData, _towerTop->LocalEffects, Castle->GlobalEffects, Elemental);
}

void TowerWeaponBase::Launch() {
    if (!LoadedAmmo) return;
    Projectile& shot = *LoadedAmmo;
    shot.Object().SetParent(nullptr);
    shot.Body = shot.Object().Add<Rigidbody>();
    shot.Body->SetContinuous(true);
    shot.SetEnabled(true);
    shot.Launched = true;
    if (const WeaponKind* kind = FindWeaponKind(WeaponType); !kind || kind->AngularDrag)
        shot.Body->SetAngularDrag(WeaponItemData->AmmoAngularDrag);
    LaunchProjectile(LaunchForce, LaunchDirection());
}

// Needs loaded ammunition that already has its body. The refresh gives the shot the effects and
// element that hold at its release. An aimed weapon with start speed 20 and power 0.95 shoots at
// 19; a lobbed one with power 12 throws at 12. Clearing comes last, because the refresh still
// reads `LoadedAmmo`.
void TowerWeaponBase::LaunchProjectile(float launchForce, Vec2 direction) {
    Projectile& shot = *LoadedAmmo;
    shot.JoinFlight(*Castle, GetAmmunition().FlyingList);
    RefreshLoadedAmmo();
    // The new body weighs 1 until the projectile starts, so this impulse is its velocity.
    shot.Body->AddImpulse(direction * launchForce * LaunchPower);
    shot.StartTimers();
    if (PassesOwnWalls()) shot.PassOwnWalls();
    ClearLoadedAmmo();
}

void TowerWeaponBase::ClearLoadedAmmo() {
    LoadedAmmo = nullptr;
    LaunchForce = 0;
}

void TowerWeaponBase::UpdateElemental() {
    if (!WeaponItemData) return;
    const RoomData* below = _towerTop->RoomBelow();
    // A destroyed room stops feeding the weapon even while its object still exists.
    const bool isFed = below && below->IsElement() && below->Room && !below->Room->Destroyed;
    Elemental = isFed
                    ? ItemDataStore::Reference().InteriorData<ElementItemData>(below->RoomInterior, below->InteriorTier)
                    : nullptr;
    ShowElementOutline();
    RefreshLoadedAmmo();
}

void TowerWeaponBase::ShowElementOutline() {
    const bool isShown = Elemental && WeaponItemData->GetElementalConfigOrDefault(Elemental->Element()) &&
                         !GameStateExtensions::InBattle(StateManager::Instance->CurrentState);
    const ElementItemData* element = isShown ? Elemental : nullptr;
    // Returns when the element shown stays the same, so that repeated updates do not restart the
    // pulse.
    if (std::exchange(_activeOutlineElement, element) == element) return;

    KillOutlineAnimation();
    if (!element) return;
    const auto pulse = [this, element](float swell) {
        for (SpriteRenderer* sprite : _elementalEffectOutlineSprites) {
            sprite->OutlineColor = element->ElementalSpriteOutlineColor;
            sprite->OutlineThickness = element->ElementalSpriteOutlineThickness * swell;
        }
    };
    _outlineTweenSequence = Tween::Run(*this, OutlinePulseTime, pulse).With(Ease::OutQuad).PingPong(Tween::Forever);
}

void TowerWeaponBase::KillOutlineAnimation() {
    // The tween goes first, since its next step would give the sprites their thickness back.
    _outlineTweenSequence.Stop();
    for (SpriteRenderer* sprite : _elementalEffectOutlineSprites) sprite->OutlineThickness = 0;
}

} // namespace tarnhold
