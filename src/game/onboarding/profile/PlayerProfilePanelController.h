#pragma once

#include "engine/Scene.h"
#include "game/framework/player/AvatarType.h"

namespace tarnhold {

class Image;
class Label;

/// The kingdom's header: the player's portrait, name, level and experience.
class PlayerProfilePanelController final : public Component {
public:
    static void Describe(Schema<PlayerProfilePanelController>& schema);

    void UpdateFillBar();
    void UpdateLevel();
    void UpdateAvatarImage();
    /// An empty name leaves the last one showing.
    void UpdatePlayerName();

private:
    void OnEnable() override;
    void OnUpdate() override;

    Handle<Image> _experienceMeter;
    Handle<Label> _playerLevelText;
    Handle<Label> _playerNameText;
    Handle<Image> _playerAvatarImage;
    Handle<Image> _portraitBackground;

    // What the header shows now, so that a frame redraws only what has changed.
    std::optional<AvatarType> _lastAvatar;
    int _lastLevelValue = -1;
    int _lastExperience = -1;
    std::optional<std::string> _lastPlayerName;
};

} // namespace tarnhold
