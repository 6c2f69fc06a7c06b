#pragma once

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/SceneObject.h"

namespace tarnhold {

/// Plays one clip at a time, until it ends or the source is disabled. Any number of sources sound together.
/// The frame clock, not the device, says when a clip is over, so that is the same with and without sound.
class AudioSource final : public Component {
public:
    static void Describe(Schema<AudioSource>& schema);

    /// Starts `Clip` from its beginning; nothing on a source that is disabled.
    void Play();
    void Stop();
    bool IsPlaying() const { return _secondsLeft > 0; }

    AudioClip Clip;
    /// 0..1; may change while it plays. The rest is read by `Play`.
    float Volume = 1;
    AudioBus Bus = AudioBus::Effects;
    /// 2 is an octave up and twice as fast.
    float Pitch = 1;
    /// Each playing is up to this much higher or lower, so that repeats do not sound mechanical.
    float PitchSpread = 0;
    bool Loop = false;
    bool PlayOnEnable = false;

private:
    friend void Audio::Update();

    void OnEnable() override;
    void OnDisable() override { Stop(); }
    static void UpdateAll();

    float _secondsLeft = 0;
    /// The mixer's number for what is sounding; 0 for nothing.
    uint64_t _voice = 0;
    bool _isListed = false;
};

} // namespace tarnhold
