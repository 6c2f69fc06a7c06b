/*
 * Dresses a tower top to suit its cell and neighbours, and keeps its weapon in step with the
 * cell's arm status and tier. Work on the weapon itself goes out through the static question and
 * events. The weapon leaves in one of two ways: Dismount destroys it and takes it off the castle's
 * list, while LoseWeapon hides it and lowers the castle's count of remaining weapons.
 */
#include "game/castle/rooms/TowerTop.h"

#include "game/castle/Castle.h"
#include "game/castle/items/ItemDataStore.h"
#include "game/castle/rooms/CastleBrick.h"

namespace tarnhold {

DESCRIBE(TowerTop) {
    schema.Base<CastleRoomBase>();
    FIELDS(_towerTopCone, _towerTopRoof, _towerTopLeftSide, _towerTopRightSide, _weaponHolder);
}

RoomData* TowerTop::RoomBelow() const {
    return Castle->GetRoomData(RoomData->Y - 1, RoomData->X);
}

void TowerTop::CheckRoomSurroundings() {
    UpdateRoomAppearance();
}

void TowerTop::UpdateRoomAppearance() {
    UpdateActiveWeapon();
    SharePhantomOfRoomBelow();

    const int y = RoomData->Y;
    const int x = RoomData->X;
    // Cells off the grid count as having no room, so a tower top at the castle's edge is open on
    // that side.
    const bool isOpenLeft = !IsThereRoomAtPosition(y, x - 1);
    const bool isOpenRight = !IsThereRoomAtPosition(y, x + 1);
    _towerTopLeftSide->SetActive(isOpenLeft);
    _towerTopRightSide->SetActive(isOpenRight);
    // The cone needs an unarmed top with nothing to the left, to the right or above.
    _towerTopCone->SetActive(!RoomData->HasWeapon() && isOpenLeft && isOpenRight && !IsThereRoomAtPosition(y + 1, x));
    CheckBuildRoof();
}

void TowerTop::CheckBuildRoof() {
    _towerTopRoof->SetActive(Castle->Y_XRoomGrid.IsRoofedAt(RoomData->Y, RoomData->X));
}

void TowerTop::UpdateActiveWeapon() {
    const WeaponItemData* wanted = ItemDataStore::Reference().WeaponData(RoomData->ArmStatus, RoomData->WeaponTier);
    if (!wanted && RoomData->HasWeapon())
        Log::Warning("TowerTop.GetWeaponReference called with a misconfigured weapon-tier combo: {}, tier {}",
                     RoomData->ArmStatus, RoomData->WeaponTier);
    // Compares item data, so an update that leaves arm status and tier alone keeps the weapon
    // object.
    if (wanted != _mounted) {
        Dismount();
        if (wanted) Mount(*wanted);
    }
    if (!CurrentWeapon) return;
    // Sent on every update, not just after mounting, since the castle's direction or the room
    // below may have changed under the same weapon.
    WeaponPlaced(*CurrentWeapon, Castle->CastleDirection == CastleDirection::RightToLeft ? -1 : 1);
    ElementBelowChanged(*CurrentWeapon);
}

void TowerTop::Mount(const WeaponItemData& weapon) {
    _mounted = &weapon;
    SceneObject* object = weapon.Template.Instantiate(_weaponHolder);
    CurrentWeapon = WeaponOf(*object);
    Castle->Weapons.push_back(CurrentWeapon);
    InitializeWeaponPriorityData();
}

void TowerTop::InitializeWeaponPriorityData() {
    const WeaponItemData* weapon = ItemDataStore::Reference().WeaponData(RoomData->ArmStatus, RoomData->WeaponTier);
    if (!weapon) {
        RoomData->WeaponPriorityData.reset();
        return;
    }
    // Orders that the player has given stay, also those given to the weapon that stood here before.
    if (RoomData->WeaponPriorityData || weapon->AvailableTargets.empty()) return;
    auto& priorities = RoomData->WeaponPriorityData.emplace();
    for (const WeaponTarget target : weapon->AvailableTargets)
        priorities.push_back({target, WeaponTargetPriority::Normal});
}

void TowerTop::Dismount() {
    // Cleared even when no weapon object was made, so that the next update can mount afresh.
    _mounted = nullptr;
    if (!CurrentWeapon) return;
    std::erase(Castle->Weapons, CurrentWeapon.Get());
    WeaponTakenDown(*CurrentWeapon, true);
    CurrentWeapon = nullptr;
}

void TowerTop::OnRemove() {
    Dismount();
}

void TowerTop::LoseWeapon() {
    if (!CurrentWeapon) return;
    --Castle->RemainingWeapons;
    // The handle is emptied before the event goes out, and a further call stops at the test above,
    // so the count drops once per weapon.
    WeaponTakenDown(*std::exchange(CurrentWeapon, nullptr), false);
}

void TowerTop::OnBreaking() {
    LoseWeapon();
}

bool TowerTop::TakesPhantomTint(const SceneObject& child) const {
    return child.Get<CastleBrick>() != nullptr;
}

} // namespace tarnhold
