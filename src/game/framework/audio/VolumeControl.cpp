/*
 * Carries slider values to the audio manager and, on the first update after each enabling, the
 * player's recorded volumes to the sliders. Each update then derives both mute displays from the
 * sliders, so they follow loading and dragging alike.
 */
#include "game/framework/audio/VolumeControl.h"

#include "engine/ui/Label.h"
#include "engine/ui/controls/Slider.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/player/PlayerData.h"

namespace tarnhold {
namespace {

// Slider values up to and including this count as silent, so 0.0005 shows the mute indicator and
// 0.01 does not.
constexpr float SilentLevel = 0.001f;

} // namespace

DESCRIBE(VolumeControl) {
    FIELDS(_music, _soundEffects);
    OPERATIONS(SetMusicLevel, SetSFXLevel, OnSliderDragEnd);
}

DESCRIBE(VolumeChannel) {
    FIELDS(Slider, MuteIndicator, Label);
}

void VolumeControl::SetMusicLevel() {
    AudioManager::Instance->SetMusicVolume(_music.Slider->CurrentValue());
}

void VolumeControl::SetSFXLevel() {
    AudioManager::Instance->SetSFXVolume(_soundEffects.Slider->CurrentValue());
}

void VolumeControl::OnSliderDragEnd() {
    SetMusicLevel();
    SetSFXLevel();
}

void VolumeControl::OnUpdate() {
    // `OnEnable` clears the flag, so the record is read once per showing; reading it on each
    // update would overwrite the slider while it is dragged.
    if (!std::exchange(_showsRecord, true)) {
        _music.Slider->SetValueSilently(PlayerData::Current().MusicVolume);
        _soundEffects.Slider->SetValueSilently(PlayerData::Current().SFXVolume);
    }
    _music.ShowWhetherSilent();
    _soundEffects.ShowWhetherSilent();
}

void VolumeChannel::ShowWhetherSilent() const {
    const bool silent = Slider->CurrentValue() <= SilentLevel;
    MuteIndicator->SetActive(silent);
    Label->Strikethrough = silent;
}

} // namespace tarnhold
