#include "game/online/login/SocialLoginOptionPopup.h"

#include "engine/Widgets.h"
#include "game/framework/player/PlayerData.h"
#include "game/framework/text/TranslationService.h"

namespace tarnhold {

DESCRIBE(SocialLoginOptionPopup) {
    FIELDS(_text, _platformText, _deviceSummary, _linkedSummary, _choices, _confirmation, _warning);
    OPERATIONS(OverrideLinking, UseExistingAccount, Decline, ConfirmChoice, BackToChoices);
}

namespace {

/// Another player chose the name, so none of it is read as markup.
std::string AsPlainText(std::string name) {
    std::erase_if(name, [](char c) { return c == '<' || c == '>'; });
    return "<noparse>" + name + "</noparse>";
}

} // namespace

void SocialLoginOptionPopup::Show(const TextKey& linkedAccountKey, const std::optional<ClaimingAccount>& linked,
                                  Choice callback) {
    _platformName = Translate(linkedAccountKey);
    const PlayerData& player = PlayerData::Current();
    _text->Text = Translate(LocalizationKey::PlayerAccountOverrideLinking, _platformName);
    _platformText->Text = _platformName;
    // A kingdom that this device has only just begun has neither a name nor a level yet.
    _deviceSummary->Text = player.PlayerName && player.PlayerLevel > 0
                               ? Translate("PlayerAccountDeviceSummary", *player.PlayerName, player.PlayerLevel)
                               : Translate("PlayerAccountNewKingdom");
    // The server tells the linked kingdom's name and level to the device that has just proved the sign-in; an older
    // server tells neither, and a save that cannot be read no level.
    _linkedSummary->Text = linked && linked->Level > 0 ? Translate("PlayerAccountDeviceSummary",
                                                                   AsPlainText(linked->DisplayName), linked->Level)
                                                       : Translate("PlayerAccountLinkedSummary", _platformName);
    _callBack = std::move(callback);
    BackToChoices();
    Object().SetActive(true);
}

void SocialLoginOptionPopup::AskToConfirm(SocialLoginConfirmationOption option) {
    _pending = option;
    const bool keepsDevice = option == SocialLoginConfirmationOption::UseLocal;
    _warning->Text =
        keepsDevice ? Translate("PlayerAccountConfirmDevice", _platformName) : Translate("PlayerAccountConfirmLinked");
    _choices->SetActive(false);
    _confirmation->SetActive(true);
}

void SocialLoginOptionPopup::ConfirmChoice() {
    if (const auto option = std::exchange(_pending, std::nullopt)) Choose(*option);
}

void SocialLoginOptionPopup::BackToChoices() {
    _pending.reset();
    _confirmation->SetActive(false);
    _choices->SetActive(true);
}

void SocialLoginOptionPopup::Choose(SocialLoginConfirmationOption option) {
    Object().SetActive(false);
    if (const Choice callback = std::exchange(_callBack, {})) callback(option);
}

} // namespace tarnhold
