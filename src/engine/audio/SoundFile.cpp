/*
 * Decodes a file through libsndfile in blocks and hands them out frame by frame. `_next` is the
 * index of the coming sample, and reaching the block's end makes `Read` fetch another.
 */
#include "engine/audio/SoundFile.h"

#include <sndfile.h>

namespace tarnhold {
namespace {

constexpr int FramesInBlock = 2048;

SNDFILE* Open(const std::shared_ptr<void>& file) {
    return static_cast<SNDFILE*>(file.get());
}

} // namespace

SoundFile::SoundFile(const std::filesystem::path& file) {
    SF_INFO info{};
    SNDFILE* opened = sf_open(file.c_str(), SFM_READ, &info);
    if (!opened) throw std::runtime_error(fmt::format("{}: {}", file.string(), sf_strerror(nullptr)));
    // Copies share one open file and its reading position; the last of them closes it.
    _file.reset(opened, sf_close);
    _sampleRate = info.samplerate;
    _channels = info.channels;
    _seconds = static_cast<float>(info.frames) / static_cast<float>(info.samplerate);
}

bool SoundFile::Read(Vec2& frame) {
    if (_next == _block.size()) {
        _block.resize(FramesInBlock * _channels);
        // Cutting the block to what was really read makes an empty one mean the end.
        _block.resize(sf_readf_float(Open(_file), _block.data(), FramesInBlock) * _channels);
        _next = 0;
        if (_block.empty()) return false;
    }
    // A mono sample goes to both sides.
    frame = {_block[_next], _block[_next + (_channels > 1 ? 1 : 0)]};
    _next += _channels;
    return true;
}

void SoundFile::Rewind() {
    sf_seek(Open(_file), 0, SEEK_SET);
    // Marks the block as used up, so that the next `Read` decodes from the start.
    _next = _block.size();
}

} // namespace tarnhold
