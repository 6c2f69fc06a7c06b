#pragma once

#include "engine/audio/Audio.h"
#include "engine/audio/SoundFile.h"

#include <array>
#include <map>
#include <mutex>
#include <span>

namespace tarnhold {

/// Adds up all that is sounding. The game's thread controls it while the device's thread calls `Mix`.
class Mixer final {
public:
    static constexpr int SampleRate = 44100;

    using VoiceId = uint64_t;

    struct Settings {
        AudioBus Bus = AudioBus::Effects;
        float Volume = 1;
        float Pitch = 1;
        bool Loop = false;
    };

    /// The mixer of the open device; null while there is none.
    static Mixer* Current();

    VoiceId Start(SoundFile file, const Settings& settings);
    /// Both do nothing for a voice that has ended. Changes glide over one buffer, so that they do not click.
    void SetVolume(VoiceId voice, float volume);
    void Stop(VoiceId voice);
    void SetBusGain(AudioBus bus, float gain);

    /// Fills the buffer with left and right samples, none of them beyond -1..1.
    void Mix(std::span<Vec2> buffer);

private:
    struct Voice {
        bool Advance();
        void AddTo(std::span<Vec2> buffer, float targetGain);

        SoundFile File;
        Settings Asked;
        float Gain = 0;
        /// The output lies this far between the two frames.
        float Fraction = 1;
        Vec2 Previous{0};
        Vec2 Next{0};
        bool IsStopping = false;
        bool IsOver = false;
    };

    void Limit(std::span<Vec2> buffer);

    std::mutex _mutex;
    std::map<VoiceId, Voice> _voices;
    VoiceId _lastVoice = 0;
    std::array<float, 2> _busGains{1, 1};
    float _limiterGain = 1;
};

} // namespace tarnhold
