/*
 * Moves pictures between files and memory: loading turns straight alpha into premultiplied pixels,
 * and saving encodes to a string first and then writes that out. Both encoders share one in-memory
 * stream and start from the same three-byte pixels.
 */
#include "engine/render/pictures/Picture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fstream>
#include <memory>
#include <stdexcept>

namespace tarnhold {
namespace {

constexpr int JpegQuality = 85;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// Runs one of SDL_image's encoders into memory.
template <class Encoder>
std::string Encode(const Picture& picture, Encoder encode) {
    // The surface borrows this buffer instead of copying it, so the buffer must outlive the
    // surface.
    std::string rgb = picture.ToRgb();
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(rgb.data(), picture.Width, picture.Height, 24,
                                                             picture.Width * 3, SDL_PIXELFORMAT_RGB24),
                          SDL_FreeSurface);
    std::string bytes;
    SDL_RWops stream{};
    stream.hidden.unknown.data1 = &bytes;
    // SDL expects the number of objects written, not bytes; anything less than `count` would count
    // as a failure.
    stream.write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    // The string only grows at its end, so seeking is refused.
    stream.seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
    if (!surface || encode(surface.get(), &stream) != 0)
        throw std::runtime_error(std::string("Cannot encode a picture: ") + SDL_GetError());
    return bytes;
}

} // namespace

Picture::Picture(int width, int height, uint32_t fill)
    : Width(width), Height(height), Pixels(static_cast<size_t>(width) * static_cast<size_t>(height), fill) {}

std::optional<Picture> Picture::Load(const std::filesystem::path& file) {
    const Surface loaded(IMG_Load(file.c_str()), SDL_FreeSurface);
    if (!loaded) return std::nullopt;
    // One known format, whatever the file held, lets the premultiplying below work on 32-bit
    // pixels. Its rows may be padded, hence the surface's own pitch there.
    const Surface straight(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0), SDL_FreeSurface);
    if (!straight) return std::nullopt;
    Picture picture(straight->w, straight->h);
    SDL_PremultiplyAlpha(picture.Width, picture.Height, SDL_PIXELFORMAT_ARGB8888, straight->pixels, straight->pitch,
                         SDL_PIXELFORMAT_ARGB8888, picture.Pixels.data(), picture.Stride());
    return picture;
}

std::string Picture::ToRgb() const {
    std::string bytes;
    bytes.reserve(Pixels.size() * 3);
    for (const uint32_t pixel : Pixels)
        for (const int shift : {16, 8, 0}) bytes.push_back(static_cast<char>(pixel >> shift));
    return bytes;
}

std::string Picture::ToPng() const {
    // The zero leaves the stream open. It lives on the stack of `Encode` and has no close function
    // to call.
    return Encode(*this, [](SDL_Surface* surface, SDL_RWops* out) { return IMG_SavePNG_RW(surface, out, 0); });
}

std::string Picture::ToJpeg() const {
    return Encode(*this,
                  [](SDL_Surface* surface, SDL_RWops* out) { return IMG_SaveJPG_RW(surface, out, 0, JpegQuality); });
}

void Picture::Save(const std::filesystem::path& file) const {
    const bool jpeg = file.extension() == ".jpg" || file.extension() == ".jpeg";
    std::ofstream out(file, std::ios::binary);
    // Flushing before the test brings out errors that would otherwise show only when the file is
    // closed.
    if (!(out << (jpeg ? ToJpeg() : ToPng()) << std::flush)) throw std::runtime_error("Cannot write " + file.string());
}

} // namespace tarnhold
