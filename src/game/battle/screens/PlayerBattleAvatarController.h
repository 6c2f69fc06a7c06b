#pragma once

#include "engine/Scene.h"

namespace tarnhold {

class AvatarData;
class Image;
class Label;

/// The card that shows one side's ruler during a battle.
class PlayerBattleAvatarController final : public Component {
public:
    static void Describe(Schema<PlayerBattleAvatarController>& schema);

    /// A feature switch decides which of level and power are shown. The name may be anything a player has typed.
    void UpdateContent(int level, const AvatarData& avatarData, std::string profileName, int powerScore);

private:
    Handle<Image> _playerAvatarImage;
    Handle<Image> _portraitBackground;
    Handle<Label> _playerNameText;
    Handle<Label> _playerLevelText;
    Handle<SceneObject> _playerLevelObject;
    Handle<Label> _playerCastlePowerScoreText;
    Handle<SceneObject> _playerPowerScoreObject;
};

} // namespace tarnhold
