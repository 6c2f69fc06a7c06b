#include "core/Question.h"
#pragma once

#include "engine/Scene.h"
#include "game/castle/WeaponInputState.h"
#include "game/castle/items/Effects.h"
#include "game/framework/player/AvatarType.h"
#include "rules/CastleData.h"
#include "rules/CastleID.h"

namespace tarnhold {

class BaseTrooper;
class CastleGridCell;
class CastleRoomBase;
class InteriorBase;
class Projectile;
class StarCaller;
class ThroneRoom;
class TowerWeaponBase;

/// A castle in the scene. Its grid is the truth; `UpdateCastle` makes the room objects follow it. The castle's own
/// position is the centre of the king's room.
class Castle final : public Component {
public:
    static void Describe(Schema<Castle>& schema);

    /// A cell's size in world units.
    static constexpr float GridSizeX = 6;
    static constexpr float GridSizeY = 5;
    static constexpr int Width = RoomGrid::Width;
    static constexpr int Height = RoomGrid::Height;

    /// A cell's centre, relative to the castle.
    static Vec2 CellOffset(int y, int x);

    /// Null outside the grid.
    RoomData* GetRoomData(int y, int x) const { return Y_XRoomGrid.At(y, x); }

    /// Replaces all rooms by those of `data`, whose very cells the castle then works on. See `CastleSaveLoader`.
    void Load(const CastleData& data);
    /// Gives the castle a grid of new empty cells.
    void ClearRoomData() { Y_XRoomGrid = RoomGrid(); }
    /// Repairs the grid and brings the room objects in step with it. Call it after every edit, and never in battle.
    void UpdateCastle();
    /// Has the builder's cells work out again where the item in hand can go.
    void UpdateGridStatus();

    /// Opens or closes every room's outer wall.
    void ShowInterior(bool show);
    /// Opens just the rooms that have an interior.
    void ShowInterior();
    void ShowDecorations(bool show);
    void ToggleRoomMergeIcons(bool active);

    int GetPowerScore() const;
    int GetPowerScore(int y, int x) const;
    int GetPowerScore(InventoryItemType layer, int y, int x) const;

    /// Sets the rooms free as dynamic bodies, and counts their effects.
    void InitializeCastleForBattle();
    /// Sums up the modifiers of the rooms that still stand, and has interiors and weapons apply them.
    void CountRoomEffects();

    /// Whether the castle can still hurt its enemy.
    bool HasOffence() const;
    /// Some weapon is left that can attack (`TowerWeaponBase::CanAttack`).
    bool HasWeaponThatCanFire() const;
    bool HasTotalTroopsLeft() const;
    bool HasActivatedBlackHole() const;
    bool HasActivatedStarCaller() const;

    void SetRemainingWeapons() { RemainingWeapons = static_cast<int>(Weapons.size()); }
    /// Empties the weapon's entry, so that the others keep their indices.
    void RemoveWeaponInBattle(const TowerWeaponBase* weapon);
    void SetDefaultCurrentWeapon();
    void SwitchNextWeapon();
    /// Whether the player's drag is long enough to fire that kind.
    bool CatapultHasEnoughPowerToFire() const;
    bool TrebuchetHasEnoughPowerToFire() const;

    /// The shot that the player asked for has been fired.
    void Launched() { WeaponInputState = WeaponInputState::Idle; }

    /// At the end of every `UpdateCastle`.
    Event<> Changed;
    /// An update is discarding the room object of this cell.
    Event<const RoomData&> RoomRemoved;

    /// The weapons are the battle's, which answers for them through these, set at start-up.
    /// The effects have been counted anew: an armed weapon derives its cooldown and health from them.
    static inline Event<TowerWeaponBase&> WeaponEffectsCounted;
    /// The touch driver's choice: true for the weapon that the player's drag fires, false for each other one.
    static inline Event<TowerWeaponBase&, bool> WeaponSelected;
    /// `TowerWeaponBase::CanAttack`. Unanswered, no weapon can.
    static inline constinit Question<bool, const TowerWeaponBase&> WeaponCanAttack{
        [](const TowerWeaponBase&) { return false; }};

    RoomGrid Y_XRoomGrid;
    tarnhold::CastleDirection CastleDirection = CastleDirection::LeftToRight;
    CastleID ID = CastleID::CastleA;
    /// The ruler on the throne.
    AvatarType ActiveAvatar = AvatarType::King;

    std::vector<Handle<CastleGridCell>> GridCells;
    std::vector<Handle<CastleRoomBase>> Rooms;
    /// In battle a destroyed weapon leaves an empty entry.
    std::vector<Handle<TowerWeaponBase>> Weapons;
    std::vector<Handle<InteriorBase>> Interiors;
    std::vector<Handle<StarCaller>> StarCallerList;
    Handle<tarnhold::ThroneRoom> ThroneRoom;
    Effects GlobalEffects;

    int RemainingWeapons = 0;
    /// What this castle has sent out onto the field.
    std::vector<Handle<BaseTrooper>> AttackingTrooper;
    std::vector<Handle<Projectile>> FlyingCatapultProjectiles;
    std::vector<Handle<Projectile>> FlyingTrebuchetProjectiles;
    std::vector<Handle<Projectile>> FlyingBallistaProjectiles;
    std::vector<Handle<Projectile>> FlyingCannonProjectiles;
    std::vector<Handle<Projectile>> FlyingStarCallerProjectiles;

    /// The touch driver's aim.
    Handle<TowerWeaponBase> CurrentWeapon;
    float WeaponPower = 0;
    Vec2 WeaponDirection{0};
    tarnhold::WeaponInputState WeaponInputState = WeaponInputState::Idle;

private:
    void ValidateAndFixCastleData();
    /// Builds the object of a cell, and joins a room block to the room blocks beside it. Null for an empty cell, and
    /// for a material that the catalogue lacks.
    CastleRoomBase* CreateRoom(const RoomGrid::Cell& cell);
    /// Builds the object of a loaded cell, which keeps its saved joins.
    CastleRoomBase* CreateRoomFromLoadedData(const RoomGrid::Cell& cell);

    size_t _currentWeaponIndex = 0;
};

} // namespace tarnhold
