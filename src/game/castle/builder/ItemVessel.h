#pragma once

#include "engine/Scene.h"
#include "rules/InventoryItemType.h"

namespace tarnhold {

class CastleGridCell;
class Image;
class InventoryCellController;
struct InventoryItem;

NAMED_ENUM(UserFunction, None, DragFromInventory, DragFromCastle);

/// The item in the player's hand, and its picture that follows a drag from the panel or from the castle.
class ItemVessel final : public Component {
public:
    static void Describe(Schema<ItemVessel>& schema);

    /// Empty until the builder is first opened in this scene.
    static inline Handle<ItemVessel> ItemVesselRef;

    /// Ends the drag; the item stays in hand.
    void Reset();
    /// Forgets the item in hand as the castle's selected item of its layer.
    void Unselect();
    /// Whether a drag, from the panel or from the castle, is under way.
    bool IsDragging() const { return Function != UserFunction::None; }

    /// A stack of the panel, or a stack of one that stands for an item in the castle.
    std::shared_ptr<InventoryItem> Item;
    /// The panel's cell whose stack is in hand, if any.
    Handle<InventoryCellController> CurrentlyDraggedItemController;
    UserFunction Function = UserFunction::None;
    /// While set, nothing can be dragged.
    bool IsDisabled = false;

private:
    void OnCreate() override { ItemVesselRef = this; }
    void OnUpdate() override;

    void OnStartDrag();
    void OnDrag();
    void OnDrop();
    /// `target` is null outside the grid.
    void DropFromCastle(CastleGridCell* target);
    void DropFromInventory(CastleGridCell& target);
    /// Takes the item in hand out of the cell where the drag began.
    void RemoveByDrag(bool updateCastle);
    /// Puts the item in hand into the cell under the pointer.
    void BuildByDrag(CastleGridCell& target, InventoryItemType type);

    Handle<Image> _image;
    Handle<CastleGridCell> _startingCell;
};

} // namespace tarnhold
