#pragma once

#include "core/Question.h"
#include "engine/Scene.h"
#include "engine/render/Sprite.h"
#include "game/framework/player/AvatarType.h"

namespace tarnhold {

class Image;
class Label;

/// The card that shows one side's ruler during a battle.
class PlayerBattleAvatarController final : public Component {
public:
    static void Describe(Schema<PlayerBattleAvatarController>& schema);

    /// Asked as a card is filled: the ruler's portrait and its background. The rulers' data answers at start-up;
    /// unanswered, the card keeps the sprites it has.
    static inline constinit Question<std::optional<std::pair<Sprite, Sprite>>, AvatarType> PortraitOf{
        [](AvatarType) { return std::optional<std::pair<Sprite, Sprite>>(); }};

    /// A feature switch decides which of level and power are shown. The name may be anything a player has typed.
    void UpdateContent(int level, AvatarType avatar, std::string profileName, int powerScore);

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
