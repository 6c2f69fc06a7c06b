/*
 * Draws the player's header in full on enabling, then compares the remembered values with the
 * player data on each update. Each redraw method records the value that it has drawn, which stops
 * the next update from repeating it.
 */
#include "game/onboarding/profile/PlayerProfilePanelController.h"

#include "engine/Widgets.h"
#include "game/framework/displays/FloatStringCache.h"
#include "game/framework/player/PlayerData.h"
#include "game/framework/resources/ResourceManager.h"
#include "game/kingdom/AvatarData.h"
#include "game/kingdom/KingdomDataStore.h"
#include "game/onboarding/profile/DisplayNameInputValidator.h"

namespace tarnhold {

DESCRIBE(PlayerProfilePanelController) {
    FIELDS(_experienceMeter, _playerLevelText, _playerNameText, _playerAvatarImage, _portraitBackground);
}

void PlayerProfilePanelController::OnEnable() {
    UpdateFillBar();
    UpdateLevel();
    UpdateAvatarImage();
    UpdatePlayerName();
}

void PlayerProfilePanelController::OnUpdate() {
    const PlayerData& player = PlayerData::Current();
    const bool levelChanged = _lastLevelValue != player.PlayerLevel;
    // The bar depends on the level as well, because the experience required is looked up by level.
    if (levelChanged || _lastExperience != PlayerResourceData::Current().Experience) UpdateFillBar();
    if (levelChanged) UpdateLevel();
    if (_lastAvatar != player.CurrentAvatarType) UpdateAvatarImage();
    if (_lastPlayerName != player.PlayerName) UpdatePlayerName();
}

void PlayerProfilePanelController::UpdateFillBar() {
    _lastExperience = PlayerResourceData::Current().Experience;
    const int required = ResourceManager::RequiredExperienceForNextLevel(PlayerData::Current().PlayerLevel);
    // With 30 of 120 the bar is a quarter full, and 150 of 120 is clamped to 1. A requirement of
    // zero or less counts as 1, which avoids dividing by zero.
    _experienceMeter->FillAmount = Clamp01(static_cast<float>(PlayerResourceData::Current().Experience) /
                                           static_cast<float>(std::max(required, 1)));
}

void PlayerProfilePanelController::UpdateLevel() {
    _lastLevelValue = PlayerData::Current().PlayerLevel;
    _playerLevelText->Text = FloatStringCache::Get(static_cast<float>(PlayerData::Current().PlayerLevel));
}

void PlayerProfilePanelController::UpdateAvatarImage() {
    KingdomDataStore::InitializeAvatarSpriteLookup();
    const AvatarData& avatar = KingdomDataStore::AvatarDataByType(PlayerData::Current().CurrentAvatarType);
    _playerAvatarImage->Sprite = avatar.AvatarImageUI;
    _portraitBackground->Sprite = avatar.AvatarImageBG;
    _lastAvatar = PlayerData::Current().CurrentAvatarType;
}

void PlayerProfilePanelController::UpdatePlayerName() {
    // Recorded before the empty check, so an empty name is not taken for a change on every update.
    _lastPlayerName = PlayerData::Current().PlayerName;
    if (_lastPlayerName.value_or("").empty()) return;
    // The tags make the label show the name literally. Removing the brackets keeps a name from
    // closing them early: "</noparse><b>" becomes "/noparseb".
    _playerNameText->Text =
        "<noparse>" + DisplayNameInputValidator::WithoutAngleBrackets(*_lastPlayerName) + "</noparse>";
}

} // namespace tarnhold
