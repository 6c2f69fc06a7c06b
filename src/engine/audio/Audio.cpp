/*
 * Owns the sound device and its mixer, and keeps volumes and fades apart from both, so that what
 * is set while no device is open still counts later. Once `Open` has succeeded, SDL pulls samples
 * from the mixer on a thread of its own. `Update` runs on the game's side, moves the fades on and
 * hands the resulting gains to the mixer.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"

#include <SDL.h>

namespace tarnhold {
namespace {

constexpr Uint16 FramesInBuffer = 1024;

struct Bus {
    float Decibels = 0;
    /// The gain of the snapshot, on its way to `TargetGain`.
    float Gain = 1;
    float TargetGain = 1;
    float SecondsToTarget = 0;
};

std::array<Bus, 2> Buses;
std::unique_ptr<Mixer> DeviceMixer;
SDL_AudioDeviceID Device = 0;

Bus& BusOf(AudioBus bus) {
    return Buses.at(static_cast<size_t>(bus));
}

// SDL counts bytes, the mixer frames of two floats: 8192 bytes are 1024 frames.
void FillBuffer(void* mixer, Uint8* bytes, int count) {
    static_cast<Mixer*>(mixer)->Mix({reinterpret_cast<Vec2*>(bytes), count / sizeof(Vec2)});
}

} // namespace

Mixer* Mixer::Current() {
    return DeviceMixer.get();
}

void Audio::Open(bool mute) {
    if (mute || DeviceMixer) return;
    auto mixer = std::make_unique<Mixer>();
    const SDL_AudioSpec format{.freq = Mixer::SampleRate,
                               .format = AUDIO_F32SYS,
                               .channels = 2,
                               .samples = FramesInBuffer,
                               .callback = FillBuffer,
                               .userdata = mixer.get()};
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) Device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (Device == 0) return Log::Warning("There is no sound device, so the game is silent: {}", SDL_GetError());

    DeviceMixer = std::move(mixer);
    // SDL opens a device paused; no samples are asked for until this call.
    SDL_PauseAudioDevice(Device, 0);
}

void Audio::Update() {
    AudioSource::UpdateAll();
    for (const AudioBus name : {AudioBus::Effects, AudioBus::Music}) {
        Bus& bus = BusOf(name);
        // Taking the frame's share of the time left makes the fade linear: with 1 s to go and
        // frames of 0.1 s, a gain falling from 1 to 0 is 0.9, then 0.8.
        const float share = bus.SecondsToTarget > 0 ? Time::RealDelta() / bus.SecondsToTarget : 1;
        bus.Gain = Lerp(bus.Gain, bus.TargetGain, share);
        bus.SecondsToTarget -= Time::RealDelta();
        // Decibels become a factor here: -20 gives 0.1, and minus infinity 0.
        if (DeviceMixer) DeviceMixer->SetBusGain(name, Clamp01(bus.Gain * std::pow(10.0f, bus.Decibels / 20)));
    }
}

void Audio::Close() {
    if (!DeviceMixer) return;
    // The callback holds a bare pointer to the mixer, so the device must be closed before the
    // mixer goes.
    SDL_CloseAudioDevice(std::exchange(Device, 0));
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    DeviceMixer.reset();
}

void Audio::SetVolume(AudioBus bus, float decibels) {
    BusOf(bus).Decibels = decibels;
}

float Audio::Volume(AudioBus bus) {
    return BusOf(bus).Decibels;
}

void Audio::TransitionTo(AudioBus bus, AudioSnapshot snapshot, float seconds) {
    BusOf(bus).TargetGain = snapshot == AudioSnapshot::Muted ? 0 : 1;
    BusOf(bus).SecondsToTarget = seconds;
}

} // namespace tarnhold
