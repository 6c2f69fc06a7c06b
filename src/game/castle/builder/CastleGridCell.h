#pragma once

#include "engine/Scene.h"
#include "engine/render/Sprite.h"
#include "rules/RoomData.h"

namespace tarnhold {

class Animator;
class Castle;
class SpriteRenderer;

/// Whether the item in hand can go into a cell. `Blocked` is the top row, for room blocks.
NAMED_ENUM(GridStatus, Built, Buildable, Blocked, Empty);

/// The builder's view of one cell of the castle: it lights up where the item in hand can go, takes the player's tap,
/// and makes the edits. No edit touches the inventory, whose used counts follow from the grid.
class CastleGridCell final : public Component {
public:
    static void Describe(Schema<CastleGridCell>& schema);

    /// The cell that is marked for the orders tab, if any.
    static inline Handle<CastleGridCell> SelectedCell;
    static void HideIndicator();
    void SetIndicator();

    void Initialize(Castle& castle, int y, int x);
    RoomData& GetRoomData() const;
    bool RoomHasInterior() const { return GetRoomData().HasInterior(); }
    bool RoomHasDecoration() const { return GetRoomData().HasDecoration(); }
    bool RoomHasWeapon() const { return GetRoomData().HasWeapon(); }
    bool RoomIsKingsRoom() const { return GetRoomData().IsKingsRoom(); }

    GridStatus Status() const { return _status; }
    void UpdateGridStatus();
    /// A cell shows only while the builder shows cells (`CellsVisible`) and it is `Buildable`; more brightly under a
    /// dragged item.
    void UpdateVisualAppearance(bool hovered);

    /// Set by the builder while an item is in hand or a stack is selected.
    bool CellsVisible = false;

    /// The tap: demolishes, or picks up what is here and places the selected stack.
    void OnActivate();
    /// Selects the cell's foremost item in the panel. `onlySelectable` passes over decorations, which take no orders.
    void SelectPriorityInventoryLayer(bool onlySelectable);

    /// Puts an item here in place of the one in its layer and updates the castle; all but room blocks are then
    /// selected. Does nothing where that kind of item cannot be.
    void Build(InventoryItemType layer, InventoryItemIdentifier item);
    /// Takes out one layer; for room blocks, all that is here. The king's room stays as it is.
    void Remove(InventoryItemType layer, bool updateCastle);

    /// The edits by kind. An empty kind (`Empty`, `NotArmed`) takes the layer out, as `Remove` does.
    void BuildRoom(BlockMaterial material) { Build(InventoryItemType::RoomBlockItem, {material, 0}); }
    void RemoveRoom(bool updateCastle) { Remove(InventoryItemType::RoomBlockItem, updateCastle); }
    void ChangeInterior(RoomInterior interior, int tier, bool updateCastle) {
        Change(InventoryItemType::InteriorItem, {interior, tier}, updateCastle);
    }
    void ChangeWeapon(TowerTopArmStatus weapon, int tier, bool updateCastle) {
        Change(InventoryItemType::WeaponItem, {weapon, tier}, updateCastle);
    }
    void ChangeDecoration(tarnhold::Decoration decoration, int tier, bool updateCastle) {
        Change(InventoryItemType::DecorationItem, {decoration, tier}, updateCastle);
    }

private:
    void Change(InventoryItemType layer, InventoryItemIdentifier item, bool updateCastle);
    GridStatus ComputeStatus() const;
    /// The layer of this cell whose item gives way to one of `layer`.
    InventoryItemType ReplacedLayer(InventoryItemType layer) const;
    /// Whether one more of the item in hand is to be had, and fits the power budget here.
    bool CanAffordItemInHand(InventoryItemType layer) const;
    bool HasLayer(InventoryItemType layer) const;
    void Write(InventoryItemType layer, InventoryItemIdentifier item);
    void Demolish();
    void TransmitDataToItemVessel();
    void Select(InventoryItemType layer);

    /// Takes the bools "On" and "Hover".
    Handle<Animator> _animator;
    Handle<SceneObject> _indicator;
    /// Shows the first sprite where the item would be added, and the second where it would replace another.
    Handle<SpriteRenderer> _mark;
    Sprite _freeSprite;
    Sprite _takenSprite;

    Handle<Castle> _castle;
    int _y = 0;
    int _x = 0;
    GridStatus _status = GridStatus::Empty;
};

} // namespace tarnhold
