#pragma once

#include "engine/Scene.h"

namespace tarnhold {

class ProfileAndSettingsTabController;

NAMED_ENUM(PlayerProfileTabs, Profile, Achievments, Records, Settings);

/// Switches between the tabs of the options overlay.
class PlayerProfileAndSettingsPanelController final : public Component {
public:
    static void Describe(Schema<PlayerProfileAndSettingsPanelController>& schema);

    /// The first call opens the profile; later ones do nothing.
    void Initialize();
    /// One that has no tab leaves them all closed.
    void OpenTab(PlayerProfileTabs wanted);

private:
    OrderedMap<PlayerProfileTabs, Handle<ProfileAndSettingsTabController>> _tabLookup;
    int _tabDefaultSortingOrder = 0;
    bool _isInitialized = false;
};

} // namespace tarnhold
