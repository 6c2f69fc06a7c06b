/*
 * Passes the mute state to the audio manager, fades every audio bus to match, and shows the result
 * as a sprite.
 */
#include "game/framework/audio/AudioButtonScript.h"

#include "engine/audio/Audio.h"
#include "engine/ui/Image.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/core/SpriteList.h"

namespace tarnhold {

DESCRIBE(AudioButtonScript) {
    FIELDS(_sprites, _image);
    OPERATIONS(ToggleMute, SetMute);
}

void AudioButtonScript::ToggleMute() {
    SetMute(!AudioManager::Instance->SoundEffectsMuted);
}

void AudioButtonScript::SetMute(bool muted) {
    AudioManager::Instance->Mute(muted);
    for (const AudioBus bus : EnumValues<AudioBus>())
        Audio::TransitionTo(bus, muted ? AudioSnapshot::Muted : AudioSnapshot::Normal, AudioManager::MuteFadeTime);
    ShowState();
}

void AudioButtonScript::ShowState() {
    // The button may be enabled while there is no manager; it then shows the first sprite, sound
    // on.
    const bool muted = AudioManager::Instance && AudioManager::Instance->SoundEffectsMuted;
    _image->Sprite = _sprites->GetByIndex(muted ? 1 : 0);
}

} // namespace tarnhold
