/*
 * Keeps a castle's room objects in step with its grid, frees them for battle, and answers whether
 * the castle can still attack. `UpdateCastle` repairs the grid, discards outdated rooms, builds
 * missing ones and announces the change; `Load` first replaces grid and rooms, then ends in the
 * same update. For battle the rooms become dynamic bodies and their effects are summed, then
 * applied by interiors directly and by weapons through a static event. A lost weapon leaves an
 * empty entry in `Weapons`, which the loops over that list have to skip.
 */
#include "game/castle/Castle.h"

#include "engine/physics/Rigidbody.h"
#include "game/castle/builder/CastleGridCell.h"
#include "game/castle/interiors/InteriorBase.h"
#include "game/castle/inventory/InventoryManager.h"
#include "game/castle/items/ItemDataStore.h"
#include "game/castle/rooms/CastleRoom.h"
#include "game/framework/ui/InputManager.h"
#include "rules/CastleRules.h"

namespace tarnhold {

namespace {

bool DragIsLongEnoughFor(TowerTopArmStatus weapon) {
    // The limit is that of the tier 1 item, whatever the tier of the weapon in use, and a drag of
    // exactly that length is still too short.
    return InputManager::BattleDragDistance() > ItemDataStore::Reference().WeaponData(weapon, 1)->MinDragDistance;
}

bool AnyInterior(const Castle& castle, auto test) {
    return std::ranges::any_of(castle.Interiors,
                               [&](const InteriorBase* interior) { return interior && test(*interior); });
}

} // namespace

DESCRIBE(Castle) {
    FIELDS(ID, CastleDirection);
}

Vec2 Castle::CellOffset(int y, int x) {
    // Columns count from the king's, rows from 0: the cell two columns right of the king's in row
    // 2 lies at (12, 10).
    return {GridSizeX * static_cast<float>(x - RoomGrid::KingsColumn), GridSizeY * static_cast<float>(y)};
}

void Castle::Load(const CastleData& data) {
    // `Rooms` is emptied before the loop, so code that runs inside `OnRemove` cannot change the
    // list being walked.
    for (CastleRoomBase* room : std::exchange(Rooms, {})) {
        if (!room) continue;
        room->OnRemove();
        room->Object().Destroy();
    }
    ClearRoomData();
    for (const RoomGrid::Cell& cell : data.SavedCastleRooms) Y_XRoomGrid.Place(cell);
    CastleDirection = data.CastleDirection;
    // A slot's cells may still be linked to the rooms of an earlier load.
    for (const RoomGrid::Cell& cell : Y_XRoomGrid) cell->Room = nullptr;

    // Built before the update, so that the rooms keep their saved joins.
    ValidateAndFixCastleData();
    for (const RoomGrid::Cell& cell : Y_XRoomGrid) CreateRoomFromLoadedData(cell);
    UpdateCastle();
}

// The order matters: validation unlinks the cells of discarded rooms, which is how the loop below
// finds what to build. Rooms check their surroundings only once all of them exist, and `Changed`
// comes last, so that listeners see the finished castle.
void Castle::UpdateCastle() {
    ValidateAndFixCastleData();
    for (const RoomGrid::Cell& cell : Y_XRoomGrid)
        if (!cell->Room) CreateRoom(cell);
    Y_XRoomGrid.DropStaleSettings();
    for (CastleRoomBase* room : Rooms) room->CheckRoomSurroundings();
    UpdateGridStatus();
    Changed();
}

void Castle::ValidateAndFixCastleData() {
    const InventoryManager* inventory = InventoryManager::Instance;
    // Without an inventory the repair gets `None` as its material.
    Y_XRoomGrid.Repair(inventory ? inventory->GetFirstAvailableBlockMaterial() : BlockMaterial::None);

    std::erase_if(Rooms, [this](CastleRoomBase* room) {
        RoomData& cell = *room->RoomData;
        // A room stays only while its cell still links to it and nothing critical about it has
        // changed. `RoomRemoved` is raised below while the list is being erased from, so its
        // listeners must not touch `Rooms`.
        if (cell.Room == room && !room->HasCriticalChange()) return false;
        cell.Room = nullptr;
        room->OnRemove();
        room->Object().Destroy();
        RoomRemoved(cell);
        return true;
    });
}

CastleRoomBase* Castle::CreateRoom(const RoomGrid::Cell& cell) {
    CastleRoomBase* room = CreateRoomFromLoadedData(cell);
    // The cast gives null for an empty cell and for rooms that are not blocks, so only room blocks
    // are merged.
    if (auto* block = dynamic_cast<CastleRoom*>(room)) block->MergeAtInstantiation();
    return room;
}

CastleRoomBase* Castle::CreateRoomFromLoadedData(const RoomGrid::Cell& cell) {
    if (cell->IsEmpty()) return nullptr;
    const RoomBlockItemData* material = ItemDataStore::Reference().RoomBlockData(cell->BlockMaterial);
    if (!material) return nullptr;

    const Vec2 position = Object().WorldPose().Apply(CellOffset(cell->Y, cell->X));
    auto* room = material->GetRoomTemplate(cell->RoomBlockType)
                     .Instantiate<CastleRoomBase>(position, Object().Rotation(), &Object());
    room->Object().SetName(fmt::format("Room{}{}", cell->Y, cell->X));
    room->Initialize(*this, cell);
    Rooms.emplace_back(room);
    return room;
}

void Castle::UpdateGridStatus() {
    for (CastleGridCell* cell : GridCells) cell->UpdateGridStatus();
}

void Castle::ShowInterior(bool show) {
    for (CastleRoomBase* room : Rooms) room->ShowInterior(show);
}

void Castle::ShowInterior() {
    for (CastleRoomBase* room : Rooms) room->ShowInterior(room->RoomData->HasInterior());
}

void Castle::ShowDecorations(bool show) {
    for (CastleRoomBase* room : Rooms) room->ShowDecoration(show);
}

void Castle::ToggleRoomMergeIcons(bool active) {
    for (CastleRoomBase* room : Rooms) room->ToggleRoomMergeIcons(active);
}

int Castle::GetPowerScore() const {
    return CastleRules::Reference().GetPowerScore(CastleData{Y_XRoomGrid.OccupiedCells()});
}

int Castle::GetPowerScore(int y, int x) const {
    const RoomData* cell = GetRoomData(y, x);
    return cell ? CastleRules::Reference().GetPowerScore(*cell) : 0;
}

int Castle::GetPowerScore(InventoryItemType layer, int y, int x) const {
    const RoomData* cell = GetRoomData(y, x);
    return cell ? CastleRules::Reference().GetPowerScore(*cell, layer) : 0;
}

void Castle::InitializeCastleForBattle() {
    for (CastleRoomBase* room : Rooms) {
        // Out of the castle's tree, each room moves by its own body alone.
        room->Object().SetParent(nullptr);
        room->RB2D->SetType(BodyType::Dynamic);
    }
    CountRoomEffects();
}

void Castle::CountRoomEffects() {
    // Starting from nothing keeps a recount from adding the same rooms twice. All global effects
    // must be summed before interiors and weapons derive their values from them, hence the
    // separate loops. Only room blocks add to the global sum, while every room gets its local
    // effects replaced.
    GlobalEffects.NullifyEffects();
    for (CastleRoomBase* room : Rooms) {
        if (room->RoomData->IsRoomBlock()) GlobalEffects.AddEffects(room->ItemData().GlobalEffects);
        room->LocalEffects = room->ItemData().LocalEffects;
    }
    for (InteriorBase* interior : Interiors) interior->CheckEffects();
    for (TowerWeaponBase* weapon : Weapons)
        if (weapon) WeaponEffectsCounted(*weapon);
}

bool Castle::HasOffence() const {
    return HasWeaponThatCanFire() || HasTotalTroopsLeft() || HasActivatedBlackHole() || HasActivatedStarCaller();
}

// With `RemainingWeapons` at 0 the answer is false whatever `Weapons` holds, so
// `SetRemainingWeapons` has to run before this is asked.
bool Castle::HasWeaponThatCanFire() const {
    // A weapon shut in under a room, or behind its own walls, counts again once a hit has set it free.
    return RemainingWeapons > 0 && std::ranges::any_of(Weapons, [](const Handle<TowerWeaponBase>& weapon) {
               return weapon && WeaponCanAttack(*weapon);
           });
}

bool Castle::HasTotalTroopsLeft() const {
    // The handle's pointer is itself the test, so empty entries do not count as troopers. Troops
    // still waiting in an interior count as well.
    return std::ranges::any_of(AttackingTrooper, &Handle<BaseTrooper>::Get) ||
           AnyInterior(*this, [](const InteriorBase& interior) { return interior.HasTroopsLeft(); });
}

bool Castle::HasActivatedBlackHole() const {
    return AnyInterior(*this,
                       [](const InteriorBase& interior) { return interior.IsBlackHole() && interior.IsActivated(); });
}

bool Castle::HasActivatedStarCaller() const {
    return AnyInterior(*this,
                       [](const InteriorBase& interior) { return interior.IsStarCaller() && interior.IsActivated(); });
}

void Castle::RemoveWeaponInBattle(const TowerWeaponBase* weapon) {
    const auto entry = std::ranges::find(Weapons, weapon, &Handle<TowerWeaponBase>::Get);
    if (entry != Weapons.end()) *entry = nullptr;
}

void Castle::SetDefaultCurrentWeapon() {
    // With no weapon at the index, `CurrentWeapon` stays as it was and nothing is announced.
    if (_currentWeaponIndex >= Weapons.size() || !Weapons[_currentWeaponIndex]) return;
    CurrentWeapon = Weapons[_currentWeaponIndex];
    WeaponSelected(*CurrentWeapon, true);
}

void Castle::SwitchNextWeapon() {
    // Starts one past the current entry and wraps round without coming back to it: from index 2 of
    // 3 it tries 0, then 1. If no other weapon is left, the selection stays.
    for (size_t step = 1; step < Weapons.size(); ++step) {
        const size_t index = (_currentWeaponIndex + step) % Weapons.size();
        if (!Weapons[index]) continue;
        // Every weapon is deselected before the new one is selected, so that no two are marked at
        // once.
        for (TowerWeaponBase* weapon : Weapons)
            if (weapon) WeaponSelected(*weapon, false);
        _currentWeaponIndex = index;
        return SetDefaultCurrentWeapon();
    }
}

bool Castle::CatapultHasEnoughPowerToFire() const {
    return DragIsLongEnoughFor(TowerTopArmStatus::Catapult);
}

bool Castle::TrebuchetHasEnoughPowerToFire() const {
    return DragIsLongEnoughFor(TowerTopArmStatus::Trebutchet);
}

} // namespace tarnhold
