/*
 * Runs the merge screen, where the panel's selected stack is turned into its merge product. Open
 * puts the builder into its merge state and fills the slots; the one button, Merge, then does what
 * the animator's current tag calls for, and Close ends the merge state. The animator thus holds
 * the screen's progress, while the stack is read afresh from the inventory panel.
 */
#include "game/castle/builder/MergePopup.h"

#include "engine/Widgets.h"
#include "engine/animation/Animator.h"
#include "game/castle/Castle.h"
#include "game/castle/builder/CastleBuildManager.h"
#include "game/castle/builder/InventoryCellController.h"
#include "game/castle/builder/InventoryController.h"
#include "game/castle/inventory/InventoryManager.h"
#include "game/castle/items/ItemDataStore.h"
#include "game/framework/state/StateManager.h"

namespace tarnhold {

namespace {

InventoryCellController* SelectedStack() {
    return InventoryController::InvController->CurrentlySelectedItem;
}

bool MergeIsPossibleInStack() {
    return SelectedStack() && SelectedStack()->MergePossibleInStack();
}

// The flag is set first, so whatever reads it during the castle's refresh sees the new value.
void SetMergeState(bool merging) {
    StateManager::Instance->MergeState = merging;
    Castle& castle = *CastleBuildManager::BuildManager->Castle;
    castle.ToggleRoomMergeIcons(!merging);
    castle.UpdateGridStatus();
}

} // namespace

DESCRIBE(MergeSlot) {
    FIELDS(_icon, _score, _name, _text);
}

void MergeSlot::Show(const BaseItemData& item, bool grey) {
    SetIcon(item.Icon, grey);
    SetScore(item.PowerScoreCost);
    if (_name) _name->Text = item.GetLocalizedName();
    if (_text) _text->Text = item.GetLocalizedDescription();
}

void MergeSlot::SetIcon(Sprite icon, bool grey) {
    _icon->Sprite = icon;
    _icon->Look = grey ? SpriteLook::Grey : SpriteLook::Normal;
}

void MergeSlot::SetScore(int score) {
    _score->Text = std::to_string(score);
}

DESCRIBE(MergePopup) {
    FIELDS(_animator, _mergeSlots, _resultSlot, _resultInfo, _glow);
    OPERATIONS(Merge, Ready, Close);
}

// Requiring the Idle tag keeps a second press during the animation from using up more of the
// stack.
bool MergePopup::MergeIsPossible() const {
    return Object().IsActive() && _animator->HasTag("Idle") && MergeIsPossibleInStack();
}

void MergePopup::Open() {
    IsReady = false;
    if (!MergeIsPossibleInStack()) return;
    Object().SetActive(true);
    _resultInfo->Object().SetActive(false);
    _animator->SetBool("CanMerge", true);
    SetMergeState(true);
    Load();
}

// Needs a selected stack, which it does not test; both callers ask MergeIsPossibleInStack first.
void MergePopup::Load() {
    const BaseItemData& item = SelectedStack()->CatalogueData();
    _product = SelectedStack()->ItemData->GetMergeProduct();
    for (MergeSlot* slot : _mergeSlots) slot->Show(item);
    _resultSlot->Show(*_product, true);
    _resultInfo->Show(*_product);
}

void MergePopup::Merge() {
    if (MergeIsPossible()) {
        // First, so that the merge's own saves hold the castle whose spare items it uses up.
        CastleBuildManager::BuildManager->SaveCurrentCastle();
        InventoryManager::Instance->MergeItems(SelectedStack()->ItemData);
        // A Skip left pending by an earlier press would otherwise cut this merge's animation
        // short.
        _animator->ResetTrigger("Skip");
        _animator->SetTrigger("Merge");
    } else if (_animator->HasTag("MergeActivated")) {
        _animator->SetTrigger("Skip");
    } else if (_animator->HasTag("Inspect")) {
        // The merge may have emptied the stack, so whether another can follow is asked anew; if
        // not, the slots are not loaded again.
        _animator->SetBool("CanMerge", MergeIsPossibleInStack());
        _animator->SetTrigger("Claim");
        if (MergeIsPossibleInStack()) Load();
    }
}

void MergePopup::Ready() {
    const auto* block = dynamic_cast<const RoomBlockItemData*>(_product);
    // Only room blocks bring their own rarity here; a product of another type glows gold.
    _glow->Sprite = ItemDataStore::Reference().GlowSprite(block ? block->Rarity : Rarity::Gold);
    _resultSlot->Show(*_product);
    IsReady = true;
    InventoryController::InvController->UpdateExistingCells();
}

void MergePopup::Close() {
    Object().SetActive(false);
    IsReady = false;
    SetMergeState(false);
    InventoryController::InvController->UpdateExistingCells();
}

} // namespace tarnhold
