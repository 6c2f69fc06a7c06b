/*
 * Supplies the list length, current position, drawing and applying of island themes, while the
 * base class decides when to redraw.
 */
#pragma once

#include "game/framework/player/IslandTheme.h"
#include "game/onboarding/profile/OwnedItemPicker.h"

namespace tarnhold {

/// Chooses the island's theme.
class SkinSelectionController final : public OwnedItemPicker {
public:
    static void Describe(Schema<SkinSelectionController>& schema);

    void OnValueChanged() override;
    int GetMaxLength() const override;

private:
    int FindCurrent() const override;
    void ShowSelected() override;
    // Needs `_selectedIndex` to lie inside the owned list.
    IslandTheme Selected() const;
};

} // namespace tarnhold
