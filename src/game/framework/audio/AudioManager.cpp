/*
 * Hands out pooled sound effects, cross-fades music chosen by the island's theme, and applies the
 * saved volumes. Two faders carry the music, one for the current track and one for the track on
 * its way out, and OnUpdate advances both. Loudness has two layers that don't disturb each other:
 * faders move a source's own volume, while the player's settings act on the audio buses.
 */
#include "game/framework/audio/AudioManager.h"

#include "engine/audio/AudioSource.h"
#include "game/framework/audio/AudioPool.h"
#include "game/framework/core/ChildrenByKind.h"
#include "game/framework/player/IslandThemeData.h"
#include "game/framework/player/PlayerManager.h"
#include "game/framework/save/SaveLoadManager.h"

namespace tarnhold {
namespace {

/// Below this a source is switched off.
constexpr float QuietestVolume = 0.001f;
/// The current track is faded in again only from this near to silence.
constexpr float FadedOutVolume = 0.01f;
/// How much faster the old track goes than the new one comes.
constexpr float FadeOutHaste = 3;

/// Autumn has no music of its own.
struct ThemedMusic {
    MusicType Type;
    MusicTrack Grass;
    MusicTrack Winter;
};

// The store plays its grass track in winter too. A music type without a row here has no track.
constexpr ThemedMusic ThemedTracks[] = {
    {MusicType::KingdomMusic, MusicTrack::KingdomMusicGrass, MusicTrack::KingdomMusicWinter},
    {MusicType::BattleMusic, MusicTrack::BattleMusicGrass, MusicTrack::BattleMusicWinter},
    {MusicType::BuildingMusic, MusicTrack::BuildingMusicGrass, MusicTrack::BuildingMusicWinter},
    {MusicType::StoreMusic, MusicTrack::StoreMusicGrass, MusicTrack::StoreMusicGrass},
    {MusicType::ChestMusic, MusicTrack::ChestMusicGrass, MusicTrack::ChestMusicWinter},
};

/// A saved volume may be anything; whatever is not above zero is silence.
float ToDecibels(float volume) {
    // Full volume gives 0 decibels, half gives about -6, and zero gives minus infinity; values
    // above 1 count as 1.
    return 20 * std::log10(Clamp01(volume));
}

void SetLoudness(AudioSource& source, float volume) {
    source.Volume = volume;
    // Also switches a silent source back on, once a fade in has lifted it to the threshold.
    source.SetEnabled(volume >= QuietestVolume);
}

} // namespace

DESCRIBE(AudioManager) {
    FIELDS(_effectPools, _buttonPools, _musicSources, _container);
}

void AudioManager::OnCreate() {
    // An object that does not become the singleton stops here, without pools or tracks.
    if (!InitializeSingleton()) return;
    _effects = ChildrenByKind<AudioType, AudioPool>(*_effectPools);
    _buttons = ChildrenByKind<ButtonAudioType, AudioPool>(*_buttonPools);
    _tracks = ChildrenByKind<MusicTrack, AudioSource>(*_musicSources);
}

void AudioManager::OnStart() {
    if (!SaveLoadManager::Instance) return;
    ApplySavedVolumes();
    // Loading a save or replacing its records can change the volumes, so both apply them again.
    SaveLoadManager::Instance->OnSaveLoaded.Subscribe(this, &AudioManager::ApplySavedVolumes);
    SaveLoadManager::OnRecordsReplaced.Subscribe(this, &AudioManager::ApplySavedVolumes);
}

void AudioManager::OnUpdate() {
    _currentMusic.Update();
    _previousMusic.Update();
}

RandomAudioClip* AudioManager::GetAudioPoolObject(AudioType type) {
    return Take(_effects[type]);
}

RandomAudioClip* AudioManager::GetButtonAudioPoolObject(ButtonAudioType type) {
    return Take(_buttons[type]);
}

void AudioManager::Play(AudioType type) {
    if (Instance) Instance->GetAudioPoolObject(type);
}

void AudioManager::Play(ButtonAudioType type) {
    if (Instance) Instance->GetButtonAudioPoolObject(type);
}

RandomAudioClip* AudioManager::Take(AudioPool* pool) {
    // Callers must expect null: while muted, for a kind without a pool, or when the pool gives
    // nothing.
    if (SoundEffectsMuted || !pool) return nullptr;
    pool->Container = _container;
    const auto entry = pool->GetPooledObject();
    return entry ? entry->component.Get() : nullptr;
}

MusicTrack AudioManager::GetTrackByTheme(MusicType type) {
    const std::optional<IslandTheme> theme = IslandThemeShown();
    const auto* row = std::ranges::find(ThemedTracks, type, &ThemedMusic::Type);
    if (!theme || !IsDefined(*theme) || row == std::end(ThemedTracks)) return MusicTrack::Empty;
    // Every defined theme but winter takes the grass column, so building music in autumn is
    // BuildingMusicGrass.
    return *theme == IslandTheme::Winter ? row->Winter : row->Grass;
}

void AudioManager::PlayMusic(MusicType type, float time) {
    // The fader keeps its source, so asking for the same track later takes the branch below that
    // fades it in again.
    if (type == MusicType::None) return _currentMusic.FadeTo(0, time);
    AudioSource* source = _tracks[GetTrackByTheme(type)];
    if (!source) return Log::Error("Missing music from dictionary: {}", type);

    if (source == _currentMusic.Source) {
        // A track that can still be heard is left as it is, so repeated requests don't restart its
        // fade.
        if (source->Volume <= FadedOutVolume) _currentMusic.FadeTo(1, time);
        return;
    }
    // A track that is still fading out is about to lose its fader, and would play on.
    if (_previousMusic.Source && _previousMusic.Source != source) SetLoudness(*_previousMusic.Source, 0);
    _previousMusic.Source = std::exchange(_currentMusic.Source, source);
    // Starts from the source's present volume: going back to a track that was still fading out
    // picks it up from there.
    _currentMusic.FadeTo(1, time);
    // With a time of 3 seconds the old track is gone after 1.
    _previousMusic.FadeTo(0, time / FadeOutHaste);
}

void AudioManager::SetMusicVolume(float value) {
    // The value is saved as given; it is clamped only on its way to the bus.
    PlayerData::Current().MusicVolume = value;
    Audio::SetVolume(AudioBus::Music, ToDecibels(value));
}

void AudioManager::SetSFXVolume(float value) {
    PlayerData::Current().SFXVolume = value;
    Audio::SetVolume(AudioBus::Effects, ToDecibels(value));
}

void AudioManager::ApplySavedVolumes() {
    SetMusicVolume(PlayerData::Current().MusicVolume);
    SetSFXVolume(PlayerData::Current().SFXVolume);
}

void AudioManager::Mute(bool muted) {
    // Keeps Take from handing out new effects; those already playing are not stopped here.
    SoundEffectsMuted = muted;
    MusicMuted = muted;
    if (muted) _currentMusic.FadeTo(0, MuteFadeTime);
}

// Replaces a fade in progress, starting from the volume reached so far. Without a source it does
// nothing, which covers the very first track, when there is no previous one.
void AudioManager::Fader::FadeTo(float volume, float seconds) {
    if (!Source) return;
    _fading = true;
    _elapsed = 0;
    _length = seconds;
    _from = Source->Volume;
    _to = volume;
}

void AudioManager::Fader::Update() {
    if (!_fading) return;
    _elapsed += Time::Delta();
    // Decided before the volume is set, so the last update lands exactly on the target, and a
    // length of zero gets there without dividing by it. From 0 to 1 over 2 seconds, the volume is
    // 0.25 after half a second.
    _fading = _elapsed < _length;
    SetLoudness(*Source, _fading ? Lerp(_from, _to, _elapsed / _length) : _to);
}

} // namespace tarnhold
