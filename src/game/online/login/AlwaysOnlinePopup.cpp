/*
 * Shows or hides the connection overlay, either by polling the backend connection on each update
 * or on a caller's demand. A forced show suspends the polling until the forced close, after which
 * the next update decides afresh. Both ways go through ShowPopup and ClosePopup, which share the
 * flag that pairs the spinner's start with its stop.
 */
#include "game/online/login/AlwaysOnlinePopup.h"

#include "engine/Scene.h"
#include "game/framework/player/PlayerData.h"
#include "game/framework/popups/LoadingSpinnerController.h"
#include "game/online/ads/AdManager.h"
#include "game/online/backend/PlayFabManager.h"

namespace tarnhold {

DESCRIBE(AlwaysOnlinePopup) {
    FIELDS(_visualElements, _loadingSpinnerController);
}

void AlwaysOnlinePopup::ForceShowPopup() {
    ShowPopup();
    _isForcing = true;
}

void AlwaysOnlinePopup::ForceClosePopup() {
    _isForcing = false;
    ClosePopup();
}

void AlwaysOnlinePopup::OnUpdate() {
    if (_isForcing) return;
    const bool isNeeded = _autoActivate && !PlayFabManager::HasServerConnection() && !ActivationShouldBeBlocked();
    // Acts only on a change, so an unchanged state does not request an interstitial on each
    // update.
    if (isNeeded != _isActive) isNeeded ? ShowPopup() : ClosePopup();
}

void AlwaysOnlinePopup::OnDisable() {
    if (_visualElements) _visualElements->SetActive(false);
}

// The overlay holds one request of the spinner at most, however often it is shown or closed.

void AlwaysOnlinePopup::ShowPopup() {
    _visualElements->SetActive(true);
    // The exchange yields the old state, so showing twice starts the spinner once and a single
    // close is enough to stop it.
    if (!std::exchange(_isActive, true)) _loadingSpinnerController->StartLoading();
}

void AlwaysOnlinePopup::ClosePopup() {
    // Runs on each close, even if the overlay was not showing.
    if (AdManager::Instance) AdManager::Instance->ForceLoadInterstitial();
    if (std::exchange(_isActive, false)) _loadingSpinnerController->StopLoading();
    _visualElements->SetActive(false);
}

bool AlwaysOnlinePopup::ActivationShouldBeBlocked() const {
    return PlayerData::Current().InFirstTutorial();
}

} // namespace tarnhold
