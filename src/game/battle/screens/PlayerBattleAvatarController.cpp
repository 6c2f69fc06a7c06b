/*
 * Fills a ruler's battle card with portrait, name, level and power, then lets a feature value
 * decide which of the two numbers is visible.
 */
#include "game/battle/screens/PlayerBattleAvatarController.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/online/features/FeatureManager.h"

namespace tarnhold {
namespace {

/// The values of the feature that hides the player's level.
enum Disclosure { LevelOnly, PowerOnly, Neither };

} // namespace

DESCRIBE(PlayerBattleAvatarController) {
    FIELDS(_playerAvatarImage, _portraitBackground, _playerNameText, _playerLevelText, _playerLevelObject,
           _playerCastlePowerScoreText, _playerPowerScoreObject);
}

void PlayerBattleAvatarController::UpdateContent(int level, AvatarType avatar, std::string profileName,
                                                 int powerScore) {
    if (auto portrait = PortraitOf(avatar))
        std::tie(_playerAvatarImage->Sprite, _portraitBackground->Sprite) = std::move(*portrait);
    // A closing noparse tag inside the name would end the wrapper below early and let the rest act
    // as markup; without its angle brackets it is plain text.
    std::erase_if(profileName, [](char c) { return c == '<' || c == '>'; });
    _playerNameText->Text = "<noparse>" + profileName + "</noparse>";
    _playerLevelText->Text = std::to_string(level);
    _playerCastlePowerScoreText->Text = std::to_string(powerScore);

    const int disclosure = FeatureManager::Instance->GetHidePlayerLevel();
    // 0 shows the level, 1 the power and 2 neither; a value outside that range leaves both objects
    // as they were.
    if (disclosure < LevelOnly || disclosure > Neither) return;
    _playerLevelObject->SetActive(disclosure == LevelOnly);
    _playerPowerScoreObject->SetActive(disclosure == PowerOnly);
}

} // namespace tarnhold
