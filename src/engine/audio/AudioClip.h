#pragma once

#include "core/Codec.h"

#include <filesystem>

namespace tarnhold {

/// A sound that the build has rendered from data/audio/, named like `effects/Thud` or `music/Siege`. A light value,
/// empty by default. Sounds are streamed from their files, so there is nothing to load or unload.
class AudioClip final {
public:
    AudioClip() = default;
    /// Throws `DataError` when there is no such sound. A build without any rendered sound gives silent clips.
    static AudioClip Named(const Value& name);

    explicit operator bool() const { return _file != nullptr; }
    const std::filesystem::path& File() const { return *_file; }
    /// In seconds; 0 for the empty clip.
    float Length() const;

    bool operator==(const AudioClip&) const = default;

private:
    const std::filesystem::path* _file = nullptr;
};

template <>
struct Codec<AudioClip> {
    static void Read(AudioClip& target, const Value& value, Reader& reader);
};

} // namespace tarnhold
