#pragma once

#include "engine/Scene.h"

namespace tarnhold {

class Canvas;
class Label;

/// One tab of the options overlay. The developer panel and the two account lines are optional.
class ProfileAndSettingsTabController final : public Component {
public:
    static void Describe(Schema<ProfileAndSettingsTabController>& schema);

    void Initialize(int defaultSortingOrder);
    /// An open tab is drawn over the closed ones.
    void Toggle(bool open);

private:
    void OnEnable() override;
    void SetPlayFabId();
    void UpdateMatchmakingConnectedIndicator();

    Handle<Canvas> _tabCanvas;
    Handle<SceneObject> _contentPanel;
    Handle<SceneObject> _decoration;
    Handle<SceneObject> _developerCheats;
    Handle<Label> _playerIdField;
    Handle<Label> _matchmakingConnectedField;
    int _defaultSortingOrder = 0;
};

} // namespace tarnhold
