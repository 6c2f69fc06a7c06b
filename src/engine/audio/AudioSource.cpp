/*
 * Keeps time for sources that play. `Play` works out how long the clip will last and starts a
 * voice if there is a mixer; `UpdateAll` then counts that time down and drops from the shared list
 * what is over.
 */
#include "engine/audio/AudioSource.h"

#include "core/Random.h"
#include "engine/audio/Mixer.h"

namespace tarnhold {
namespace {

constexpr float LowestPitch = 0.1f;
constexpr float HighestPitch = 4;

std::vector<Handle<AudioSource>> Playing;

} // namespace

DESCRIBE(AudioSource) {
    FIELDS(Clip, Volume, Bus, Pitch, PitchSpread, Loop, PlayOnEnable);
    OPERATIONS(Play, Stop);
}

void AudioSource::OnEnable() {
    if (PlayOnEnable) Play();
}

void AudioSource::Play() {
    Stop();
    if (!Clip || !IsActiveAndEnabled()) return;

    const float pitch = Clamp(Pitch + Random::Decoration().Float(-PitchSpread, PitchSpread), LowestPitch, HighestPitch);
    // A clip of 3 s at pitch 1.5 lasts 2 s. The lower limit on the pitch keeps this from dividing
    // by 0, and infinity is never counted down.
    _secondsLeft = Loop ? std::numeric_limits<float>::infinity() : Clip.Length() / pitch;
    if (Mixer* mixer = Mixer::Current())
        _voice = mixer->Start(SoundFile(Clip.File()), {Bus, Clamp01(Volume), pitch, Loop});
    // `Stop` leaves the source in the list until the next `UpdateAll`, so playing again before
    // then must not add it twice.
    if (!std::exchange(_isListed, true)) Playing.emplace_back(this);
}

// The device runs a little behind the frame clock, so a clip that is over by the clock is left to ring out.
void AudioSource::Stop() {
    if (Mixer* mixer = Mixer::Current(); mixer && IsPlaying()) mixer->Stop(_voice);
    _secondsLeft = 0;
}

void AudioSource::UpdateAll() {
    std::erase_if(Playing, [](AudioSource* source) {
        if (!source) return true;
        if (Mixer* mixer = Mixer::Current()) mixer->SetVolume(source->_voice, Clamp01(source->Volume));
        source->_secondsLeft -= Time::RealDelta();
        source->_isListed = source->IsPlaying();
        return !source->_isListed;
    });
}

} // namespace tarnhold
