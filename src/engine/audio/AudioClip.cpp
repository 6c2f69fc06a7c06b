/*
 * Finds sounds by name in the generated audio folder and keeps one table of their files, so that a
 * clip is no more than a pointer to a key in it.
 */
#include "engine/audio/AudioClip.h"

#include "core/Files.h"
#include "engine/audio/SoundFile.h"

namespace tarnhold {
namespace {

/// Every file that a clip has named, with its length once that was asked for.
std::map<std::filesystem::path, std::optional<float>> KnownFiles;

} // namespace

AudioClip AudioClip::Named(const Value& name) {
    const std::filesystem::path folder = Paths::Generated() / "audio";
    AudioClip clip;
    // Where both files exist, the WAV wins.
    for (const char* extension : {".wav", ".ogg"}) {
        const std::filesystem::path file = folder / (name.AsText() + extension);
        if (!KnownFiles.contains(file) && !std::filesystem::exists(file)) continue;
        // A map's keys stay in place as others are added, so the pointer remains valid, and clips
        // of the same file compare equal.
        clip._file = &KnownFiles.try_emplace(file).first->first;
        return clip;
    }
    if (std::filesystem::exists(folder)) name.Fail("there is no sound " + name.AsText());
    return clip;
}

float AudioClip::Length() const {
    if (!_file) return 0;
    std::optional<float>& length = KnownFiles.at(*_file);
    // Opens the file on the first request only.
    if (!length) length = SoundFile(*_file).Seconds();
    return *length;
}

void Codec<AudioClip>::Read(AudioClip& target, const Value& value, Reader&) {
    target = value.IsNull() ? AudioClip() : AudioClip::Named(value);
}

} // namespace tarnhold
