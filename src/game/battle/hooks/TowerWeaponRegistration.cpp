/*
 * While the program's statics are initialised, this connects the events and questions declared by
 * Castle and TowerTop to TowerWeaponBase. The lambda runs once, as the initialiser of a constant,
 * and returns true only to give that constant a value.
 */
#include "game/battle/weapons/TowerWeaponBase.h"
#include "game/castle/Castle.h"
#include "game/castle/rooms/TowerTop.h"

namespace tarnhold {

namespace {

// The castle and its tower tops hold the weapons by name only; what is done with them is the weapons' own.
[[maybe_unused]] const bool Registered = [] {
    Castle::WeaponEffectsCounted.Subscribe(nullptr, [](TowerWeaponBase& weapon) {
        if (weapon.WeaponType != TowerTopArmStatus::NotArmed) weapon.CheckEffects();
    });
    Castle::WeaponSelected.Subscribe(nullptr,
                                     [](TowerWeaponBase& weapon, bool selected) { weapon.Selected = selected; });
    Castle::WeaponCanAttack.Answer([](const TowerWeaponBase& weapon) { return weapon.CanAttack(); });

    TowerTop::WeaponOf.Answer(
        [](SceneObject& object) { return Handle<TowerWeaponBase>(&object.Require<TowerWeaponBase>()); });
    // The scale is replaced, not multiplied: a facing of -1 mirrors the weapon left to right.
    TowerTop::WeaponPlaced.Subscribe(
        nullptr, [](TowerWeaponBase& weapon, float facing) { weapon.Object().SetLocalScale({facing, 1}); });
    TowerTop::ElementBelowChanged.Subscribe(nullptr, [](TowerWeaponBase& weapon) { weapon.UpdateElemental(); });
    TowerTop::WeaponTakenDown.Subscribe(nullptr, [](TowerWeaponBase& weapon, bool destroy) {
        // The weapon is hidden in either case; with destroy false its object stays alive and can
        // be shown again.
        weapon.Object().SetActive(false);
        if (destroy) weapon.Object().Destroy();
    });
    return true;
}();

} // namespace

} // namespace tarnhold
