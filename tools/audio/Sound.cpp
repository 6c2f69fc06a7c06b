/*
 * Does arithmetic on interleaved float samples, changing `Samples` in place except when converting
 * to bytes. Lengths in seconds go through `SamplesIn`, which counts the samples of all channels
 * together. Both ways of scaling rest on `Peak`, which throws for silence, so neither divides by
 * zero there.
 */
#include "Sound.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace tarnhold {

Sound Sound::FromBytes(const std::string& bytes, int channels) {
    // The division drops an incomplete float at the end: 10 bytes give 2 samples.
    Sound sound{channels, std::vector<float>(bytes.size() / sizeof(float))};
    std::memcpy(sound.Samples.data(), bytes.data(), sound.Samples.size() * sizeof(float));
    return sound;
}

std::string Sound::ToBytes() const {
    return {reinterpret_cast<const char*>(Samples.data()), Samples.size() * sizeof(float)};
}

size_t Sound::SamplesIn(double seconds) const {
    // Rounds to whole frames before multiplying, so that no cut falls between channels: 0.002
    // seconds of stereo are 88 frames, thus 176 samples.
    return static_cast<size_t>(std::llround(seconds * Rate) * Channels);
}

float Sound::Peak() const {
    float peak = 0;
    for (const float sample : Samples) peak = std::max(peak, std::abs(sample));
    if (peak < 1e-4f) throw std::runtime_error("the sound is silent");
    return peak;
}

void Sound::Mix(const Sound& other) {
    Samples.resize(std::max(Samples.size(), other.Samples.size()));
    for (size_t i = 0; i < other.Samples.size(); ++i) Samples[i] += other.Samples[i];
}

void Sound::SetPeak(float amplitude) {
    const float gain = amplitude / Peak();
    for (float& sample : Samples) sample *= gain;
}

void Sound::SetLoudness(float decibels, double seconds) {
    constexpr double HighestPeak = 0.8;
    const size_t window = SamplesIn(seconds);
    double energy = 0;
    double mostEnergy = 0;
    for (size_t i = 0; i < Samples.size(); ++i) {
        energy += Samples[i] * Samples[i];
        // What is older than the window leaves the sum, so `energy` covers the last `window`
        // samples only.
        if (i >= window) energy -= Samples[i - window] * Samples[i - window];
        mostEnergy = std::max(mostEnergy, energy);
    }
    const double gain = std::pow(10.0, decibels / 20) / std::sqrt(mostEnergy / static_cast<double>(window));
    // A peak of 0.5 with a gain of 2 would reach 1.0, so it is held at 0.8 and the sound stays
    // quieter than asked.
    SetPeak(static_cast<float>(std::min(HighestPeak, Peak() * gain)));
}

void Sound::TrimSilentEnd() {
    const float floor = Peak() / 1000;
    while (std::abs(Samples.back()) < floor) Samples.pop_back();
    while (Samples.size() % static_cast<size_t>(Channels) != 0) Samples.push_back(0);
}

void Sound::FadeIn(double seconds) {
    const auto channels = static_cast<size_t>(Channels);
    const size_t frames = std::min(SamplesIn(seconds), Samples.size()) / channels;
    for (size_t frame = 0; frame < frames; ++frame)
        for (size_t channel = 0; channel < channels; ++channel)
            Samples[frame * channels + channel] *= static_cast<float>(frame) / static_cast<float>(frames);
}

void Sound::WrapAt(double seconds) {
    const size_t length = SamplesIn(seconds);
    // A tail longer than the loop wraps more than once: with a length of 4, samples 5 and 9 both
    // land on 1.
    for (size_t i = length; i < Samples.size(); ++i) Samples[i % length] += Samples[i];
    Samples.resize(length);
}

} // namespace tarnhold
