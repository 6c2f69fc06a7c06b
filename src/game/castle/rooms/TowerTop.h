#include "core/Question.h"
#pragma once

#include "game/castle/rooms/CastleRoomBase.h"

namespace tarnhold {

class TowerWeaponBase;
class WeaponItemData;

/// What crowns a room block: a deck with a weapon, a spire, or a roof between two higher rooms.
class TowerTop final : public CastleRoomBase {
public:
    static void Describe(Schema<TowerTop>& schema);

    /// Null for a tower top on the ground.
    tarnhold::RoomData* RoomBelow() const;

    /// Takes the weapon out of the battle; it counts only once.
    void LoseWeapon();

    /// Runs `UpdateRoomAppearance`.
    void CheckRoomSurroundings() override;
    void OnRemove() override;

    /// The weapon, the side walls, the cone and the roof.
    void UpdateRoomAppearance();
    /// Gives the cell the weapon's targets at normal priority, unless it has orders already.
    void InitializeWeaponPriorityData();

    Handle<TowerWeaponBase> CurrentWeapon;

    /// The weapon is the battle's, which answers for it through these, set at start-up.
    /// The weapon of an object made from a weapon item's template. Unanswered, there is none.
    static inline constinit Question<Handle<TowerWeaponBase>, SceneObject&> WeaponOf{
        [](SceneObject&) -> Handle<TowerWeaponBase> { return nullptr; }};
    /// The weapon stands on its tower top, facing its castle's way (1 for rightwards, -1 for leftwards).
    static inline Event<TowerWeaponBase&, float> WeaponPlaced;
    /// The element room below may have come or gone: the weapon looks for it again.
    static inline Event<TowerWeaponBase&> ElementBelowChanged;
    /// The weapon leaves its tower top: it is hidden at once, and destroyed too unless it only drops out of the battle.
    static inline Event<TowerWeaponBase&, bool> WeaponTakenDown;

private:
    void OnBreaking() override;
    bool TakesPhantomTint(const SceneObject& child) const override;

    void UpdateActiveWeapon();
    void Mount(const WeaponItemData& weapon);
    void Dismount();
    void CheckBuildRoof();

    Handle<SceneObject> _towerTopCone;
    Handle<SceneObject> _towerTopRoof;
    Handle<SceneObject> _towerTopLeftSide;
    Handle<SceneObject> _towerTopRightSide;
    /// Weapons are made below it, from their item's template.
    Handle<SceneObject> _weaponHolder;

    const WeaponItemData* _mounted = nullptr;
};

} // namespace tarnhold
