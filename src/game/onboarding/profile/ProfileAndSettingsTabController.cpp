/*
 * Runs one tab of the overlay: its place in the drawing order, its content and its account lines.
 * `Initialize` must come before `Toggle`, which builds on the stored sorting order. The lines are
 * rewritten on a change of language, and the player id also after a login.
 */
#include "game/onboarding/profile/ProfileAndSettingsTabController.h"

#include "engine/Widgets.h"
#include "game/framework/player/PlayerData.h"
#include "game/framework/text/TranslationService.h"
#include "game/online/backend/PlayFabManager.h"
#include "game/online/matchmaking/MatchmakingManager.h"

namespace tarnhold {

DESCRIBE(ProfileAndSettingsTabController) {
    FIELDS(_tabCanvas, _contentPanel, _decoration, _developerCheats, _playerIdField, _matchmakingConnectedField);
}

void ProfileAndSettingsTabController::OnEnable() {
    if (_developerCheats) _developerCheats->SetActive(PlayerData::Current().IsDeveloper());
}

void ProfileAndSettingsTabController::Initialize(int defaultSortingOrder) {
    _defaultSortingOrder = defaultSortingOrder;
    if (_playerIdField) SetPlayFabId();
    // Removing the old subscription first means that a repeated `Initialize` does not add a second
    // one.
    TranslationService::Instance->OnLanguageChanged.Unsubscribe(this);
    TranslationService::Instance->OnLanguageChanged.Subscribe(this,
                                                              &ProfileAndSettingsTabController::RefreshAccountLines);
}

void ProfileAndSettingsTabController::RefreshAccountLines() {
    if (_playerIdField) SetPlayFabId();
    if (_matchmakingConnectedField) UpdateMatchmakingConnectedIndicator();
}

void ProfileAndSettingsTabController::SetPlayFabId() {
    // This runs again on a change of language and on login, so the earlier wait is dropped first.
    // At most one remains, and none once the player is logged in.
    PlayFabManager::OnLogin.Unsubscribe(this);
    if (PlayFabManager::Instance->IsLoggedIn()) {
        _playerIdField->Text = Translate("ProfilePlayerId", PlayFabManager::Instance->PlayFabId());
        return;
    }
    _playerIdField->Text = Translate("ProfilePlayerNotLoggedIn");
    PlayFabManager::OnLogin.Subscribe(this, [this](const auto&) { SetPlayFabId(); });
}

void ProfileAndSettingsTabController::Toggle(bool open) {
    // With a default order of 10, the open tab gets 11 and the closed ones stay at 10.
    _tabCanvas->SortingOrder = _defaultSortingOrder + (open ? 1 : 0);
    _contentPanel->SetActive(open);
    _decoration->SetActive(open);
    if (_matchmakingConnectedField) UpdateMatchmakingConnectedIndicator();
}

void ProfileAndSettingsTabController::UpdateMatchmakingConnectedIndicator() {
    // The state is translated first and then put into the translated line. It is read at this
    // moment, so the text changes at the next toggle or language change.
    _matchmakingConnectedField->Text =
        Translate("ProfileMatchmaking",
                  Translate(MatchmakingManager::Instance->Connected() ? "ProfileMatchmakingConnected"
                                                                      : "ProfileMatchmakingUnableToConnect"));
}

LocalizationKey ProfileAndSettingsTabController::GetPlatformSpecificSocialServiceLocalizationKey() {
    return LocalizationKey::GooglePlayGames;
}

std::string ProfileAndSettingsTabController::GetLoginFailMessage() {
    // The service's name is translated by itself and passed in as the message's argument.
    return Translate(LocalizationKey::PlayerAccountLoginFail,
                     Translate(GetPlatformSpecificSocialServiceLocalizationKey()));
}

void ProfileAndSettingsTabController::OnSocialPlatformAuthenticated(const std::string& /*id*/) {
    PlayFabManager::Instance->TryLinkSocialAccountToCurrentUser();
}

} // namespace tarnhold
