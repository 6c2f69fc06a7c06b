#pragma once

#include "engine/Scene.h"
#include "game/castle/items/Effects.h"
#include "rules/RoomData.h"

namespace tarnhold {

class Castle;
class FixedJoint;
class InteriorBase;
class Rigidbody;
class RoomBlockItemData;

/// The object of one occupied cell: a room block or a tower top. In battle it is a body, welded to its neighbours, that
/// is hurt by falls and crashes and bursts into bricks when its hit points run out or it tips over.
class CastleRoomBase : public Component {
public:
    static void Describe(Schema<CastleRoomBase>& schema);

    void Initialize(tarnhold::Castle& castle, std::shared_ptr<tarnhold::RoomData> cell);

    const RoomBlockItemData& ItemData() const { return *_itemData; }
    /// Null when the room has none.
    virtual InteriorBase* Interior() const { return nullptr; }

    /// Whether the cell now holds another kind of room, or another material, than this object was built for.
    bool HasCriticalChange() const;

    /// What stands in a cell of the castle; all are false off the grid.
    bool IsThereRoomAtPosition(int y, int x) const;
    bool IsThereCastleRoomAtPosition(int y, int x) const;
    bool IsThereTowerTopAtPosition(int y, int x) const;
    bool IsThereWeaponAtPosition(int y, int x) const;
    /// Fits the room's parts to its cell and its neighbours.
    virtual void CheckRoomSurroundings() = 0;
    /// A castle update is about to destroy the object.
    virtual void OnRemove() = 0;

    virtual void ShowInterior(bool /*show*/) {}
    virtual void ShowDecoration(bool /*show*/) {}
    virtual void ToggleRoomMergeIcons(bool /*active*/) {}

    /// Tints the room and lets shots pass through it, and undoes that.
    virtual void SetPhantom(Color tint);
    virtual void RemovePhantom();
    bool PhantomApplied() const { return _phantomTint.has_value(); }

    /// Welds the room to the room block that it stands on, if any.
    void ConnectToRoomBelow();
    /// Frees the bricks and empties the cell.
    void DestroyRoomInBattle();

    void OnUpdate() final;
    void OnLateUpdate() final;
    void OnContactBegin(const Contact& contact) final;

    /// Once the room is destroyed its cell reads as empty; `ItemData` still tells the material.
    std::shared_ptr<tarnhold::RoomData> RoomData;
    Handle<tarnhold::Castle> Castle;
    Handle<Rigidbody> RB2D;
    /// The modifiers of the room's own material, counted when the battle begins.
    Effects LocalEffects;
    /// Anyone may lower it; the room notices in its next update.
    float RoomHP = 0;
    /// What it deals to a room that it crashes into.
    float Damage = 0;
    bool Destroyed = false;
    /// What the cell held when the object was built for it.
    tarnhold::RoomBlockType OriginalRoomBlockType = RoomBlockType::Empty;
    tarnhold::BlockMaterial OriginalBlockMaterial = BlockMaterial::None;

protected:
    /// The object of the cell this many rows up and columns to the right; null when there is none.
    CastleRoomBase* Neighbour(int rowsUp, int columnsRight) const;
    /// Takes on the look of the room below, if that is a phantom.
    void SharePhantomOfRoomBelow();
    static void Release(FixedJoint* joint);

private:
    /// The room is `Destroyed`, but its cell and its bricks are still as they were.
    virtual void OnBreaking() = 0;
    /// Whether a phantom's tint reaches this child of the room.
    virtual bool TakesPhantomTint(const SceneObject& child) const = 0;
    void ApplyLook(Color tint, const char* brickLayer);
    float FallDamage(float speed) const;
    Routine BreakAfterTipping();

    const RoomBlockItemData* _itemData = nullptr;
    /// Holds on to the room below, which it names as its other body; no field names that room again.
    Handle<FixedJoint> _verticalJoint;
    std::optional<Color> _phantomTint;
    /// As of the last late update.
    float _speed = 0;
    RoutineHandle _upsideDownDestroyRoutine;
};

} // namespace tarnhold
