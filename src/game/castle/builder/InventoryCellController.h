#pragma once

#include "engine/Scene.h"
#include "engine/render/Sprite.h"
#include "game/castle/inventory/InventoryItem.h"

namespace tarnhold {

class Image;
class Label;

/// One stack in the builder's panel: its picture, tier and power cost, and how many are free.
class InventoryCellController final : public Component {
public:
    static void Describe(Schema<InventoryCellController>& schema);

    /// The stack must be of an item that the catalogue has.
    void Initialize(std::shared_ptr<InventoryItem> stack);
    const BaseItemData& CatalogueData() const { return *ItemData->GetItemData(); }

    /// How many of the stack stand in the castle.
    int Used() const;
    /// How many are not in the castle; negative when it uses more than there are.
    int FreeCount() const;
    bool ThereIsEnoughItems() const { return FreeCount() > 0; }
    /// Whether the item is mergeable and enough of it are free.
    bool MergePossibleInStack() const;
    /// Whether the stack fits what is left of the power budget.
    bool Available() const;
    bool IsUnderPointer() const;

    /// Bound to the press, so that the same touch can go on to drag the item.
    void ItemClicked();
    void UpdateVisualAppearance();

    std::shared_ptr<InventoryItem> ItemData;

private:
    Handle<Image> _itemImage;
    Handle<Label> _itemQuantity;
    Handle<Label> _itemPowerCost;
    /// Hidden for an item that costs nothing.
    Handle<SceneObject> _powerCostBadge;
    /// Hidden for an item that has only one tier.
    Handle<Image> _tierStar;
    Handle<Label> _tierNumber;
    /// From tier 1 up.
    std::vector<Sprite> _tierSprites;
    Handle<SceneObject> _selectionSquare;
    /// The picture's tint while the item fits the power budget, and while it does not.
    Color _availableColor;
    Color _unavailableColor = Color::White().WithAlpha(0.5f);
};

} // namespace tarnhold
