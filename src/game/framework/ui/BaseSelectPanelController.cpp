/*
 * Moves the selected index through a list whose length the derived class supplies, then lets that
 * class react, first to the new value and then by redrawing.
 */
#include "game/framework/ui/BaseSelectPanelController.h"

#include "engine/Widgets.h"
#include "game/framework/core/Utility.h"

namespace tarnhold {

DESCRIBE(BaseSelectPanelController) {
    FIELDS(_currentImage, _nameText, _selectionArrows);
    OPERATIONS(ChangeIndexArrowPressed);
}

void BaseSelectPanelController::ChangeIndexArrowPressed(int direction) {
    if (GetMaxLength() == 0) return;
    // With three entries, a step of -1 from 0 gives 2.
    _selectedIndex = ModFix::Mod(_selectedIndex + direction, GetMaxLength());
    OnValueChanged();
    UpdateUI();
}

void BaseSelectPanelController::ShowArrowsIfThereIsAChoice() {
    _selectionArrows->SetActive(GetMaxLength() > 1);
}

} // namespace tarnhold
