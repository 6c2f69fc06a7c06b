#pragma once

#include "core/Math.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace tarnhold {

/// A mono or stereo WAV or Ogg file, read a little at a time.
class SoundFile final {
public:
    /// Throws `std::runtime_error`.
    explicit SoundFile(const std::filesystem::path& file);

    int SampleRate() const { return _sampleRate; }
    float Seconds() const { return _seconds; }

    /// The next left and right sample; false at the end.
    bool Read(Vec2& frame);
    void Rewind();

private:
    std::shared_ptr<void> _file;
    int _sampleRate = 0;
    int _channels = 0;
    float _seconds = 0;
    std::vector<float> _block;
    size_t _next = 0;
};

} // namespace tarnhold
