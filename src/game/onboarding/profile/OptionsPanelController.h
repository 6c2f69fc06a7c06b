#pragma once

#include "engine/Scene.h"

namespace tarnhold {

class PlayerProfileAndSettingsPanelController;

/// Opens and closes the overlay with the profile and the settings.
class OptionsPanelController final : public Component {
public:
    static void Describe(Schema<OptionsPanelController>& schema);

    /// Does nothing during the first tutorial. Without `openSettings` the overlay opens on the tab it was left on.
    void ToggleOptionsPanel(bool openSettings);

private:
    void OnStart() override;

    Handle<SceneObject> _optionsBGBlocker;
    Handle<SceneObject> _optionsMasterPanel;
    Handle<PlayerProfileAndSettingsPanelController> _playerProfilePanel;
};

} // namespace tarnhold
