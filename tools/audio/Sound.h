#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace tarnhold {

/// Samples in memory, with the channels interleaved.
struct Sound {
    static constexpr int Rate = 44100;

    int Channels = 1;
    std::vector<float> Samples;

    /// From and to raw 32-bit floats.
    static Sound FromBytes(const std::string& bytes, int channels);
    std::string ToBytes() const;

    void Mix(const Sound& other);
    /// Scales the highest peak to `amplitude`. Throws for silence.
    void SetPeak(float amplitude);
    /// Scales the loudest stretch of `seconds` to `decibels`, or as near as it gets without clipping.
    void SetLoudness(float decibels, double seconds);
    void TrimSilentEnd();
    /// Raises the first `seconds` from silence, so that a sound that starts on a loud sample does not click.
    void FadeIn(double seconds);
    /// Cuts it to `seconds`, and lets what rang on past the cut sound over the start, so that it joins itself.
    void WrapAt(double seconds);

private:
    size_t SamplesIn(double seconds) const;
    float Peak() const;
};

} // namespace tarnhold
