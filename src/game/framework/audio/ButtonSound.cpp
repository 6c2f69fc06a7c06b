/*
 * Ties a chosen interface sound to clicks on its own object and leaves the playing to the audio
 * manager.
 */
#include "game/framework/audio/ButtonSound.h"

#include "engine/ui/controls/Button.h"
#include "game/framework/audio/AudioManager.h"

namespace tarnhold {

DESCRIBE(ButtonSound) {
    FIELDS(_selectedInteractionSound);
    OPERATIONS(PlayButtonSound);
}

void ButtonSound::OnCreate() {
    // With no button here nothing is subscribed, so the sound then waits for a call of its
    // operation.
    if (auto* button = Object().Get<Button>()) button->OnClick.Subscribe(this, [this] { PlayButtonSound(); });
}

void ButtonSound::PlayButtonSound() const {
    AudioManager::Play(_selectedInteractionSound);
}

} // namespace tarnhold
