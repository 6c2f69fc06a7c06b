#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tarnhold {

/// Pixels in memory, laid out as Cairo does: premultiplied 0xAARRGGBB, top row first, no padding.
struct Picture {
    int Width = 0, Height = 0;
    std::vector<uint32_t> Pixels;

    Picture() = default;
    Picture(int width, int height, uint32_t fill = 0);

    /// Reads a PNG or JPEG file; nothing if it is missing or is no picture.
    static std::optional<Picture> Load(const std::filesystem::path& file);

    bool Empty() const { return Pixels.empty(); }
    /// Bytes to a row.
    int Stride() const { return Width * static_cast<int>(sizeof(uint32_t)); }
    uint32_t At(int column, int row) const { return Pixels[static_cast<size_t>(row) * Width + column]; }

    // These three are meant for opaque pictures: they drop alpha.
    /// Three bytes to a pixel, top row first.
    std::string ToRgb() const;
    std::string ToPng() const;
    std::string ToJpeg() const;

    /// Writes a JPEG if the name ends in .jpg or .jpeg, else a PNG. Throws std::runtime_error on failure.
    void Save(const std::filesystem::path& file) const;
};

} // namespace tarnhold
