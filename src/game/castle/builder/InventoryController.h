#include "core/Question.h"
#pragma once

#include "engine/Scene.h"
#include "game/castle/inventory/InventoryItem.h"

namespace tarnhold {

class Button;
class Castle;
class CastleGridCell;
class InventoryCellController;
class ItemVessel;
class Label;
class MergePopup;
class SettingsView;
class ToggleGroup;
class UiRect;
struct RoomData;

/// One tab of the builder's panel.
struct InventoryTab {
    static void Describe(Schema<InventoryTab>& schema);

    Handle<tarnhold::Button> Button;
    /// What is shown while the tab is open.
    std::vector<Handle<SceneObject>> Shown;
    /// The parent of its stacks' cells, and what stands in for them while there are none.
    Handle<SceneObject> Content;
    Handle<SceneObject> EmptyHint;
};

/// The builder's panel: a tab of stacks for each kind of item and one for orders, the description of what is selected,
/// the demolish and merge buttons, and the blueprint slots. It follows the inventory also while it is hidden.
class InventoryController final : public Component {
public:
    static void Describe(Schema<InventoryController>& schema);

    /// Empty until the builder is first opened in this scene.
    static inline Handle<InventoryController> InvController;
    /// Whether the player has the forge, without which no stack merges. The kingdom, which holds the unlocks, sets it
    /// at start-up; unanswered, stacks merge freely.
    static inline constinit Question<bool> ForgeIsUnlocked{[] { return true; }};

    /// The buttons. The orders tab moves on to the next weapon or garrison with every press.
    void TabPressed(InventoryItemType type);
    void DemolishButtonPressed();
    void MergeButtonPressed();
    /// Makes the orders tab start again from the castle's first weapon or garrison.
    void ResetOrderablesQueue() { _currentOrderable = 0; }
    /// Switches to a blueprint slot, counted from 1.
    void LoadPlayerCastle(int slotNumber);

    /// Opens a tab and takes its entry of `SelectedItems` in hand.
    void SelectInventory(InventoryItemType type);
    /// Opens the last tab again; the walls tab in place of the orders tab.
    void ReopenInventory();
    /// Selects a stack, and takes it in hand if any of it is free.
    void SelectStack(InventoryCellController& cell);
    /// Lets go of the selected stack.
    void UnSelectInventory();
    /// Lets go of the selected stack and of whatever is in hand.
    void UnSelectAllItems();
    /// Forgets the selected items that stood in this cell.
    void ClearSelectedItems(const RoomData& cell);
    void SetDemolishMode(bool on);

    /// Drops the cells of stacks that have run out, and refreshes all else that the panel shows.
    void UpdateExistingCells();
    void UpdateVisualAppearanceInAllCells();
    /// Greys the merge button while a press would be refused.
    void UpdateMergeButton();
    /// The orders tab can be opened only while the castle has a weapon or a garrison.
    void UpdateOrderableItems();
    void SetSettingsButton(bool on);

    /// Shows a toggle for each of the player's blueprint slots, with the current one on.
    void ShowCastleSelections();
    void SetCastleSelections(bool interactable);
    /// Turns on the toggle of a blueprint slot, counted from 0, without switching to it.
    void SetCastleToggleIsOn(int index);

    /// Whether the pointer is over the panel or its buttons.
    bool CursorInBuildingView() const;

    /// Whether the tab of this kind of item is the open one.
    bool IsOnTab(InventoryItemType type) const { return SelectedLayer == type; }
    /// The first cell, in the panel's order, of a stack of room blocks of this material; null if there is none.
    InventoryCellController* CellOfBlocks(BlockMaterial material) const;
    /// The first cell of this kind of item that still has some to place; null if there is none.
    InventoryCellController* CellToPlaceFrom(InventoryItemType type) const;
    /// Whether the merge screen waits for the player, with enough to merge.
    bool MergeIsPossible() const;
    /// Whether the merge screen has revealed its product.
    bool MergeIsReady() const;

    InventoryItemType SelectedLayer = InventoryItemType::RoomBlockItem;
    /// Whether the open tab shows the rooms from inside.
    bool ShowInteriors = true;
    bool DemolishModeActive = false;
    /// In the order they were made.
    std::vector<Handle<InventoryCellController>> UICells;
    Handle<InventoryCellController> CurrentlySelectedItem;
    /// For each layer, the item of the castle that was last selected in it: a stack of one that knows its grid cell.
    OrderedMap<InventoryItemType, std::shared_ptr<InventoryItem>> SelectedItems;

    Handle<tarnhold::MergePopup> MergePopup;

private:
    void OnCreate() override;

    void RebuildCells();
    void AddNewCell(const std::shared_ptr<InventoryItem>& stack);
    void Refresh();
    void UpdateDescription();
    /// The cells of the garrisons and weapons, in the order of the castle's rooms.
    std::vector<CastleGridCell*> OrderableCells() const;
    void SelectNextOrderable();

    OrderedMap<InventoryItemType, InventoryTab> _tabs;
    Template _stackCell;
    Handle<SettingsView> _settingsView;
    Handle<ItemVessel> _vessel;
    Handle<UiRect> _buildingPanel;
    Handle<Label> _itemName;
    Handle<Label> _itemDescriptionText;
    /// Stands in for the description while nothing is selected.
    Handle<SceneObject> _hint;
    /// Grey while a press would be refused.
    Handle<SceneObject> _mergeButton;
    /// What is shown in demolish mode.
    std::vector<Handle<SceneObject>> _demolishMarks;
    Handle<ToggleGroup> _castleSelectionGroup;
    Template _slotToggle;

    size_t _currentOrderable = 0;
};

} // namespace tarnhold
