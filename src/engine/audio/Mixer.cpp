/*
 * Mixes the voices into the device's buffer, with one mutex between the game's calls and the
 * device's. The game's calls only note what is wanted, and the next `Mix` carries it out. Each
 * voice reads its file at its own pace, and the limiter works on the sum.
 */
#include "engine/audio/Mixer.h"

namespace tarnhold {
namespace {

constexpr float Ceiling = 0.95f;
/// The limiter lets go again over about a third of a second.
constexpr float ReleasePerFrame = 3.0f / Mixer::SampleRate;

} // namespace

Mixer::VoiceId Mixer::Start(SoundFile file, const Settings& settings) {
    const std::scoped_lock lock(_mutex);
    // Starting at the full gain keeps the first buffer from fading in and blunting the sound's
    // attack.
    const float gain = settings.Volume * _busGains.at(static_cast<size_t>(settings.Bus));
    _voices.emplace(++_lastVoice, Voice{std::move(file), settings, gain});
    return _lastVoice;
}

void Mixer::SetVolume(VoiceId id, float volume) {
    const std::scoped_lock lock(_mutex);
    if (const auto voice = _voices.find(id); voice != _voices.end()) voice->second.Asked.Volume = volume;
}

void Mixer::Stop(VoiceId id) {
    const std::scoped_lock lock(_mutex);
    if (const auto voice = _voices.find(id); voice != _voices.end()) voice->second.IsStopping = true;
}

void Mixer::SetBusGain(AudioBus bus, float gain) {
    const std::scoped_lock lock(_mutex);
    _busGains.at(static_cast<size_t>(bus)) = gain;
}

void Mixer::Mix(std::span<Vec2> buffer) {
    const std::scoped_lock lock(_mutex);
    std::ranges::fill(buffer, Vec2(0));
    for (auto& [id, voice] : _voices)
        voice.AddTo(buffer,
                    voice.IsStopping ? 0 : voice.Asked.Volume * _busGains[static_cast<size_t>(voice.Asked.Bus)]);
    // A stopped voice has just had one last buffer, fading to 0, and can go now.
    std::erase_if(_voices, [](const auto& entry) { return entry.second.IsOver || entry.second.IsStopping; });
    Limit(buffer);
}

bool Mixer::Voice::Advance() {
    Previous = Next;
    if (File.Read(Next)) return true;
    if (!Asked.Loop) return false;
    File.Rewind();
    // A looping file without any frames fails here too, which ends the voice.
    return File.Read(Next);
}

void Mixer::Voice::AddTo(std::span<Vec2> buffer, float targetGain) {
    // A file at 22050 Hz and pitch 1 has a stride of 0.5: two output frames for each one read.
    const float stride = Asked.Pitch * static_cast<float>(File.SampleRate()) / SampleRate;
    const float gainStep = (targetGain - Gain) / static_cast<float>(buffer.size());
    for (Vec2& frame : buffer) {
        // `Fraction` begins at 1, so the first frame is read at once and reached from silence. A
        // stride above 1 may read several frames here.
        for (; Fraction >= 1 && !IsOver; Fraction -= 1) IsOver = !Advance();
        if (IsOver) return;
        Gain += gainStep;
        frame += LerpUnclamped(Previous, Next, Fraction) * Gain;
        Fraction += stride;
    }
    // Setting the exact value keeps rounding errors in the steps from adding up.
    Gain = targetGain;
}

void Mixer::Limit(std::span<Vec2> buffer) {
    for (Vec2& frame : buffer) {
        const float peak = std::max(std::abs(frame.x), std::abs(frame.y));
        _limiterGain += (1 - _limiterGain) * ReleasePerFrame;
        // The gain drops at once but recovers slowly: a peak of 1.9 brings it to 0.5. Both sides
        // share it, which keeps their balance.
        if (peak * _limiterGain > Ceiling) _limiterGain = Ceiling / peak;
        frame *= _limiterGain;
    }
}

} // namespace tarnhold
