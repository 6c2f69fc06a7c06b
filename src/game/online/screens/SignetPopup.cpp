/*
 * Lets the player create a signet or adopt one by its phrase, then tries to link it to the current
 * account. `Open` chooses the page by whether a phrase exists. Both ways of setting up end in
 * `OnSetUp`, which refreshes the popup and either leaves the linking to start-up or does it at
 * once, showing the outcome as the status.
 */
#include "game/online/screens/SignetPopup.h"

#include "engine/Widgets.h"
#include "game/framework/text/TranslationService.h"
#include "game/online/backend/PlayFabManager.h"
#include "game/online/login/PlayFabPlatformMobile.h"
#include "game/online/login/SocialManager.h"
#include "platform/Platform.h"

namespace tarnhold {
namespace {

platform::SocialSignIn& Social() {
    return platform::Platform::Get().Social;
}

const char* LinkStatusKey(const PlayFabResponse<PlayFabResultCommon>& link) {
    if (link.Success) return "SignetLinked";
    // `Error` is read only after a failure. A signet already linked gets its own message, and
    // other failures say that linking comes later.
    return PlayFabPlatformMobile::IsAlreadyLinked(link.Error->Code) ? "SignetRestart" : "SignetLinkLater";
}

} // namespace

DESCRIBE(SignetPopup) {
    FIELDS(_setUpPage, _phrasePage, _input, _phrase, _status);
    OPERATIONS(Create, Adopt);
}

void SignetPopup::Open() {
    Object().SetActive(true);
    _setUpPage->SetActive(Social().Phrase().empty());
    _phrasePage->SetActive(!Social().Phrase().empty());
    _phrase->Text = Social().Phrase();
    _input->SetText("");
    SetStatus({});
}

void SignetPopup::Create() {
    Social().CreateSignet();
    OnSetUp();
}

void SignetPopup::Adopt() {
    // A refused phrase leaves the page and the typed text as they are, so that it can be
    // corrected.
    Social().AdoptSignet(_input->Text()) ? OnSetUp() : SetStatus("SignetMistyped");
}

void SignetPopup::OnSetUp() {
    // Comes first because it clears the status, and would wipe any message set before it.
    Open();
    SocialManager& social = *SocialManager::Instance;
    social.SetIsDeclined(false);
    // Before start-up has reached its sign-in, that will link the signet, or offer the kingdom it belongs to.
    if (!social.HasBeenInitialized) return SetStatus("SignetReady");

    // The answer can arrive after the popup is gone; `WhileAlive` guards the use of `this`.
    const auto onLink = WhileAlive(this, [this](const auto& link) { SetStatus(LinkStatusKey(link)); });
    social.Initialize(
        [onLink](const std::string&) { PlayFabManager::Instance->TryLinkSocialAccountToCurrentUser(onLink); });
}

void SignetPopup::SetStatus(const TextKey& key) {
    _status->Text = key.IsNone() ? "" : Translate(key);
    _status->Object().SetActive(!key.IsNone());
}

} // namespace tarnhold
