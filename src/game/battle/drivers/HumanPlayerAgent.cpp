/*
 * Turns the player's presses and pulls into shots and the use of interiors. The fire button moves
 * the castle's weapon input from Idle to Charging, letting go passes the pull and its direction to
 * FireCurrentWeapon, and OnUpdate shoots once the state is Launch. The castle holds this state
 * along with the requested power and direction, so input and shot may fall in different frames.
 */
#include "game/battle/drivers/HumanPlayerAgent.h"

#include "game/battle/BattleManagerBase.h"
#include "game/battle/weapons/TowerWeaponBase.h"
#include "game/battle/weapons/TowerWeaponRoot.h"
#include "game/castle/Castle.h"
#include "game/castle/interiors/ActiveInteriorBase.h"
#include "game/castle/items/WeaponItemData.h"
#include "game/framework/ui/InputManager.h"

namespace tarnhold {
namespace {

/// The speeds of the slightest and the fullest pull, as shares of the ammunition's start speed.
constexpr float WeakestLob = 0.55f;
// A WeaponPower of 0.5 gives 0.55 + 0.5 * 0.7 = 0.9 times the start speed.
constexpr float StrongestLob = 1.25f;

/// How far the fire button is pulled, 0..1.
float Pull() {
    // The drag is clamped to the same length that divides it, so pulling further adds nothing.
    const float fullPull = InputManager::MaxDragDistance();
    return InputManager::ClampedDragDistance(fullPull) / fullPull;
}

/// A weapon cannot turn round, so a direction behind it counts as straight up or down.
void AimAlong(TowerWeaponBase& weapon, Vec2 direction) {
    // With Facing() at -1, a direction of (-3, 4) becomes (3, 4), about 53 degrees. Without the
    // lower bound of 0, a pull to the rear would give an angle beyond the vertical.
    weapon.SetElevation(std::atan2(direction.y, std::max(0.0f, direction.x * weapon.Facing())));
}

} // namespace

DESCRIBE(HumanPlayerAgent) {
    OPERATIONS(InputShootButtonPressed, InputSwitchWeapon);
}

void HumanPlayerAgent::AssignCastle(tarnhold::Castle* castle, tarnhold::Castle*) {
    Castle = castle;
}

void HumanPlayerAgent::OnEnable() {
    InputManager::OnLeftMousePressed.Subscribe(this, &HumanPlayerAgent::HandleLeftMouseButtonDown);
    InputManager::OnLeftMouseReleased.Subscribe(this, &HumanPlayerAgent::HandleLeftMouseButtonUp);
}

void HumanPlayerAgent::OnDisable() {
    InputManager::OnLeftMousePressed.Unsubscribe(this);
    InputManager::OnLeftMouseReleased.Unsubscribe(this);
}

void HumanPlayerAgent::InputShootButtonPressed() {
    // Only from Idle, so a second press cannot restart a pull or disturb a shot under way.
    if (!Castle || !IsFighting() || Castle->WeaponInputState != WeaponInputState::Idle) return;
    Castle->WeaponInputState = WeaponInputState::Charging;
    // Also for a weapon that is still reloading: it may be ready by the time the player lets go.
    BattleManagerBase& battle = *BattleManagerBase::Instance;
    if (battle.FireButtonTransform) battle.AimPosOrigin = battle.FireButtonTransform->Position();
}

void HumanPlayerAgent::InputSwitchWeapon() {
    if (Castle) SwitchWeapon();
}

void HumanPlayerAgent::HandleLeftMouseButtonDown() {
    // During a pull or a launch a press does not reach the interiors.
    if (!Castle || Castle->WeaponInputState != WeaponInputState::Idle) return;
    for (InteriorBase* interior : Castle->Interiors) {
        auto* active = dynamic_cast<ActiveInteriorBase*>(interior);
        if (active && active->InteriorIsActive && active->InteriorTouched()) UseInteriorAbility(active);
    }
}

void HumanPlayerAgent::HandleLeftMouseButtonUp() {
    // A release counts only after a press of the fire button; others, such as the end of a touch
    // on an interior, are ignored.
    if (Castle && IsFighting() && Castle->WeaponInputState == WeaponInputState::Charging) FireWeaponByTouchRelease();
}

void HumanPlayerAgent::FireWeaponByTouchRelease() {
    FireCurrentWeapon(Pull(), InputManager::DragDirection());
}

void HumanPlayerAgent::OnUpdate() {
    if (!Castle) return;
    if (IsFighting()) {
        // Comes before the shot, so that a lost weapon is passed over before CurrentWeapon is
        // dereferenced.
        PassOverLostWeapons();
        if (Castle->WeaponInputState == WeaponInputState::Launch) ShootAsRequested(*Castle->CurrentWeapon);
    }
    ShowAim();
}

void HumanPlayerAgent::PassOverLostWeapons() {
    // At most one switch for each weapon in the list, so the loop ends even when all are lost.
    for (size_t tries = Castle->Weapons.size(); tries > 0; --tries)
        if (!Castle->CurrentWeapon || !Castle->CurrentWeapon->IsAlive()) SwitchWeapon();
}

// For a lobbed weapon the pull sets only the speed and the elevation stays; an aimed one takes
// both its direction and its power from the pull.
void HumanPlayerAgent::ShootAsRequested(TowerWeaponBase& weapon) {
    if (weapon.IsLobbed()) {
        weapon.Shoot(weapon.WeaponItemData->ProjectileStartSpeed * Lerp(WeakestLob, StrongestLob, Castle->WeaponPower));
    } else {
        AimAlong(weapon, Castle->WeaponDirection);
        weapon.Shoot(Castle->WeaponPower);
    }
    Castle->Launched();
}

// Runs outside a fight too, where isSelected is false, so the markers of living weapons are
// switched off when it ends.
void HumanPlayerAgent::ShowAim() {
    for (TowerWeaponBase* weapon : Castle->Weapons) {
        if (!weapon || !weapon->IsAlive()) continue;
        const bool isSelected = weapon->Selected && IsFighting();
        const bool isAiming = isSelected && Castle->WeaponInputState == WeaponInputState::Charging;
        // Turns the weapon before LaunchDirection is read below, so the aim shown follows the pull
        // in the same frame.
        if (isAiming && !weapon->IsLobbed()) AimAlong(*weapon, InputManager::DragDirection());
        weapon->Root().ShowSelected(isSelected && !isAiming);
        weapon->Root().ShowAim(weapon->ProjectileLaunchPoint->Position(), weapon->LaunchDirection(),
                               isAiming ? Pull() : 0);
    }
}

} // namespace tarnhold
