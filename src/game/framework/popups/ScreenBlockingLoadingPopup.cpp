/*
 * Shows a translated text over the blocking elements and asks the spinner to turn until the popup
 * closes. Calls to show and close must pair up, since each showing adds one request to the
 * spinner's count and each closing takes one away.
 */
#include "game/framework/popups/ScreenBlockingLoadingPopup.h"

#include "engine/ui/Label.h"
#include "game/framework/popups/LoadingSpinnerController.h"
#include "game/framework/text/TranslationService.h"

namespace tarnhold {

DESCRIBE(ScreenBlockingLoadingPopup) {
    FIELDS(_visualElements, _text, _loadingSpinnerController);
}

void ScreenBlockingLoadingPopup::ShowPopup(const TextKey& key) {
    _isActive = true;
    _text->Text = Translate(key);
    _visualElements->SetActive(true);
    _loadingSpinnerController->StartLoading();
}

void ScreenBlockingLoadingPopup::ClosePopup() {
    // Listeners run while `IsActive` still answers true.
    OnClosing();
    _isActive = false;
    _loadingSpinnerController->StopLoading();
    _visualElements->SetActive(false);
}

void ScreenBlockingLoadingPopup::OnDisable() {
    if (_visualElements) _visualElements->SetActive(false);
}

} // namespace tarnhold
