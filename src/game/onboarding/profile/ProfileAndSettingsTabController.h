#pragma once

#include "engine/Scene.h"
#include "game/framework/text/LocalizationKey.h"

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
    /// Before the login it says so, and waits for it.
    void SetPlayFabId();
    void UpdateMatchmakingConnectedIndicator();

    /// The name of the service that an account can be linked to, and the message for a failure to sign in to it.
    static LocalizationKey GetPlatformSpecificSocialServiceLocalizationKey();
    static std::string GetLoginFailMessage();
    /// Links the social account that has just signed in to the player's.
    void OnSocialPlatformAuthenticated(const std::string& id);

private:
    void OnEnable() override;
    /// The account lines are written in code, so they follow a change of language themselves.
    void RefreshAccountLines();

    Handle<Canvas> _tabCanvas;
    Handle<SceneObject> _contentPanel;
    Handle<SceneObject> _decoration;
    Handle<SceneObject> _developerCheats;
    Handle<Label> _playerIdField;
    Handle<Label> _matchmakingConnectedField;
    int _defaultSortingOrder = 0;
};

} // namespace tarnhold
