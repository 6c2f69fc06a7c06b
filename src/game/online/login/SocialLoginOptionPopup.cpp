#include "game/online/login/SocialLoginOptionPopup.h"

#include "engine/Widgets.h"
#include "game/framework/text/TranslationService.h"

namespace tarnhold {

DESCRIBE(SocialLoginOptionPopup) {
    FIELDS(_text, _platformText);
    OPERATIONS(OverrideLinking, UseExistingAccount, Decline);
}

void SocialLoginOptionPopup::Show(const TextKey& linkedAccountKey, Choice callback) {
    const std::string name = Translate(linkedAccountKey);
    _text->Text = Translate(LocalizationKey::PlayerAccountOverrideLinking, name);
    _platformText->Text = name;
    _callBack = std::move(callback);
    Object().SetActive(true);
}

void SocialLoginOptionPopup::Choose(SocialLoginConfirmationOption option) {
    Object().SetActive(false);
    if (const Choice callback = std::exchange(_callBack, {})) callback(option);
}

} // namespace tarnhold
