#pragma once

#include "core/Question.h"
#include "game/framework/audio/AudioType.h"
#include "game/framework/audio/ButtonAudioType.h"
#include "game/framework/audio/MusicType.h"
#include "game/framework/core/ImmortalSingletonBase.h"
#include "game/framework/player/IslandTheme.h"

#include <unordered_map>

namespace tarnhold {

class AudioPool;
class AudioSource;
class RandomAudioClip;

/// Plays every sound of the game: effects from pools, and music with cross-fades. Each pool and each track is an
/// object named after its kind. Clips are streamed, so callers never need to unload one.
class AudioManager final : public ImmortalSingletonBase<AudioManager> {
public:
    static void Describe(Schema<AudioManager>& schema);

    /// Plays the sound. Null when muted, for a kind without a pool, and when all of the pool's sounds are busy.
    RandomAudioClip* GetAudioPoolObject(AudioType type);
    RandomAudioClip* GetButtonAudioPoolObject(ButtonAudioType type);
    /// The same two for callers that may run without a manager, and need no answer.
    static void Play(AudioType type);
    static void Play(ButtonAudioType type);

    /// Cross-fades to the type's track for the player's island over `time` seconds. `None` fades the music out.
    void PlayMusic(MusicType type, float time);
    /// `Empty` while there is no island theme.
    static MusicTrack GetTrackByTheme(MusicType type);
    /// The theme of the island on show; empty before one is applied. The kingdom answers.
    static inline constinit Question<std::optional<IslandTheme>> IslandThemeShown;

    /// 0..1. Both note the value in the player's record, without saving.
    void SetMusicVolume(float value);
    void SetSFXVolume(float value);
    /// Muting also fades the music out; it comes back with the next `PlayMusic`.
    void Mute(bool muted);

    /// Whether music is heard or fading in, and the way to bring that track back after a `Mute`.
    bool IsMusicPlaying() const { return _currentMusic.Source && _currentMusic.Target() > 0; }
    void ResumeMusic(float time) { _currentMusic.FadeTo(1, time); }

    static constexpr float MuteFadeTime = 0.2f;

    bool SoundEffectsMuted = false;
    /// Set together with `SoundEffectsMuted`; the music itself follows by its fade.
    bool MusicMuted = false;

private:
    /// A music source and the fade that it is going through, if any.
    class Fader {
    public:
        Handle<AudioSource> Source;

        void FadeTo(float volume, float seconds);
        float Target() const { return _to; }
        void Update();

    private:
        bool _fading = false;
        float _elapsed = 0;
        float _length = 0;
        float _from = 0;
        float _to = 0;
    };

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void ApplySavedVolumes();
    RandomAudioClip* Take(AudioPool* pool);

    /// The parents of the pools, of the music sources and of the sounds that the pools make.
    Handle<SceneObject> _effectPools;
    Handle<SceneObject> _buttonPools;
    Handle<SceneObject> _musicSources;
    Handle<SceneObject> _container;

    std::unordered_map<AudioType, Handle<AudioPool>> _effects;
    std::unordered_map<ButtonAudioType, Handle<AudioPool>> _buttons;
    std::unordered_map<MusicTrack, Handle<AudioSource>> _tracks;
    Fader _currentMusic;
    Fader _previousMusic;
};

} // namespace tarnhold
