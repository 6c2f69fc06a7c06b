/*
 * Sets up the tabs once and shows one at a time, by telling each tab whether it is the wanted one.
 */
#include "game/onboarding/profile/PlayerProfileAndSettingsPanelController.h"

#include "game/onboarding/profile/ProfileAndSettingsTabController.h"

namespace tarnhold {

DESCRIBE(PlayerProfileAndSettingsPanelController) {
    FIELDS(_tabLookup, _tabDefaultSortingOrder);
    OPERATIONS(OpenTab);
}

void PlayerProfileAndSettingsPanelController::Initialize() {
    // The flag must be set before `OpenTab` below, which calls back here; otherwise the two would
    // recurse.
    if (std::exchange(_isInitialized, true)) return;
    for (const auto& [kind, tab] : _tabLookup) tab->Initialize(_tabDefaultSortingOrder);
    OpenTab(PlayerProfileTabs::Profile);
}

void PlayerProfileAndSettingsPanelController::OpenTab(PlayerProfileTabs wanted) {
    Initialize();
    for (const auto& [kind, tab] : _tabLookup) tab->Toggle(kind == wanted);
}

} // namespace tarnhold
