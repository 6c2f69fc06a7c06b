/*
 * Feeds the owned island themes to the arrow selector and applies the chosen one through the
 * player manager. The list is read afresh on each call, so new themes need no notice here.
 */
#include "game/onboarding/profile/SkinSelectionController.h"

#include "game/framework/player/IslandThemeData.h"
#include "game/framework/player/PlayerManager.h"

namespace tarnhold {

DESCRIBE(SkinSelectionController) {
    schema.Base<OwnedItemPicker>();
}

IslandTheme SkinSelectionController::Selected() const {
    // An index outside the list throws here, so callers must have a valid selection.
    return PlayerData::Current().OwnedIslandThemes.at(static_cast<size_t>(_selectedIndex));
}

void SkinSelectionController::OnValueChanged() {
    PlayerManager::Instance->ApplyIslandTheme(Selected());
}

int SkinSelectionController::GetMaxLength() const {
    return static_cast<int>(PlayerData::Current().OwnedIslandThemes.size());
}

int SkinSelectionController::FindCurrent() const {
    const auto& owned = PlayerData::Current().OwnedIslandThemes;
    // A theme that is not owned gives the list's length, such as 3 for three themes.
    return static_cast<int>(std::ranges::find(owned, PlayerData::Current().CurrentIslandTheme) - owned.begin());
}

void SkinSelectionController::ShowSelected() {
    const IslandThemeData& theme = PlayerManager::Instance->GetThemeData(Selected());
    Show(theme.ThemeIconSprite, theme.ThemeNameLocalizationKey);
}

} // namespace tarnhold
