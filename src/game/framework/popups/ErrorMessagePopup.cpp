/*
 * Shows a message with the error sound and counts down frame by frame until the popup closes.
 */
#include "game/framework/popups/ErrorMessagePopup.h"

#include "engine/ui/Label.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/text/TranslationService.h"

namespace tarnhold {

DESCRIBE(ErrorMessagePopup) {
    FIELDS(_displayMessage);
    OPERATIONS(ClosePopup);
}

void ErrorMessagePopup::ShowPopup(LocalizationKey key, float duration) {
    ShowPopup(Translate(key), duration);
}

void ErrorMessagePopup::ShowPopup(const std::string& message, float duration) {
    Object().SetActive(true);
    _displayMessage->Text = message;
    AudioManager::Play(ButtonAudioType::ButtonPressErrorPool);
    // A countdown that is still running just takes the new time: with 1 second left, a 2.5-second
    // message sets it back to 2.5. A second routine would subtract every frame twice.
    if (std::exchange(_timer, duration) <= 0) StartRoutine(CountDown());
}

void ErrorMessagePopup::ClosePopup() {
    _timer = 0;
    if (_displayMessage) _displayMessage->Text.clear();
    Object().SetActive(false);
}

Routine ErrorMessagePopup::CountDown() {
    while (_timer > 0) {
        co_await NextFrame();
        _timer -= Time::Delta();
    }
    ClosePopup();
}

} // namespace tarnhold
