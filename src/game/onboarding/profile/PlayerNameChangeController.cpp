/*
 * Fills the name, tag and level from the backend account and the local player data, and takes
 * edits back to both. Enabling, a login and the answer to a rename all run `UpdateUserInfo`.
 */
#include "game/onboarding/profile/PlayerNameChangeController.h"

#include "engine/Widgets.h"
#include "game/framework/player/PlayerData.h"
#include "game/framework/text/TranslationService.h"
#include "game/onboarding/profile/DisplayNameInputValidator.h"
#include "game/online/backend/PlayFabManager.h"

namespace tarnhold {

DESCRIBE(PlayerNameChangeController) {
    FIELDS(_nameInputField, _nameTagField, _playerLevelField);
    OPERATIONS(RefreshLevelTranslation, OnEditNameButtonPressed, OnSelectInputField, OnEndEdit);
}

void PlayerNameChangeController::OnCreate() {
    _nameInputField->Validator = DisplayNameInputValidator::Validate;
}

void PlayerNameChangeController::OnEnable() {
    PlayFabManager::OnLogin.Subscribe(this, [this](const auto&) { OnPlayFabLogin(); });
    UpdateUserInfo();
}

void PlayerNameChangeController::OnDisable() {
    PlayFabManager::OnLogin.Unsubscribe(this);
}

void PlayerNameChangeController::UpdateUserInfo() {
    const std::string digits = PlayFabManager::Instance->UserDigits();
    const std::string name = PlayFabManager::Instance->UserName();
    // True for an empty string too, so the tag below also checks for that. With digits "0427" the
    // tag is "#0427"; with a letter among them, the tag is blank and the name comes from the local
    // data.
    const bool isNumeric = std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; });
    _nameTagField->Text = isNumeric && !digits.empty() ? "#" + digits : "";
    // A login or a rename answer that arrives in mid-edit must not replace what is being typed.
    if (!_nameInputField->IsEditing())
        _nameInputField->SetText(isNumeric && !name.empty() ? name : PlayerData::Current().PlayerName.value_or(""));
    _level = PlayerData::Current().PlayerLevel;
    RefreshLevelTranslation();
}

void PlayerNameChangeController::RefreshLevelTranslation() {
    _prefix = Translate(LocalizationKey::ProfilePlayerLevel);
    _playerLevelField->Text = Format("{0} {1}", _prefix, _level);
}

void PlayerNameChangeController::OnEditNameButtonPressed() {
    _nameInputField->BeginEditing();
}

void PlayerNameChangeController::OnSelectInputField() {
    _nameInputField->MoveCaretToEnd();
}

void PlayerNameChangeController::OnEndEdit() {
    const std::string name = DisplayNameInputValidator::WithoutAngleBrackets(_nameInputField->Text());
    // The field shows the cleaned name even when it matches the saved one and nothing is sent.
    _nameInputField->SetText(name);
    // An unset saved name equals no string, so even an empty entry is then stored and sent.
    if (name == PlayerData::Current().PlayerName) return;
    PlayerData::Current().PlayerName = name;
    PlayFabManager::Instance->SetPlayerName(name, WhileAlive(this, [this](const auto&) { UpdateUserInfo(); }));
}

} // namespace tarnhold
