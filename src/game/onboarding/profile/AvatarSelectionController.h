/*
 * Declares the avatar picker, which supplies OwnedItemPicker with the list's length, the current
 * position and the display, and adds a background image of its own.
 */
#pragma once

#include "game/framework/player/AvatarType.h"
#include "game/onboarding/profile/OwnedItemPicker.h"

namespace tarnhold {

/// Chooses the player's ruler.
class AvatarSelectionController final : public OwnedItemPicker {
public:
    static void Describe(Schema<AvatarSelectionController>& schema);

    void OnValueChanged() override;
    int GetMaxLength() const override;

private:
    int FindCurrent() const override;
    void ShowSelected() override;
    AvatarType Selected() const;

    Handle<Image> _background;
};

} // namespace tarnhold
