/*
 * Keeps a picture in memory, shared by all copies of a texture, and uploads it when a device first
 * asks for it. The pixels stay after the upload, so another device can be served later.
 */
#include "engine/render/Texture.h"

#include "engine/render/pictures/DeviceTexture.h"

#include <cstring>

namespace tarnhold {
namespace {

Picture CopyRows(const void* pixels, int width, int height, int stride) {
    if (width <= 0 || height <= 0) return {};
    Picture picture(width, height);
    const auto* source = static_cast<const std::byte*>(pixels);
    // The source advances by its own stride but the target by the width, so padding after a source
    // row is dropped.
    for (uint32_t* row = picture.Pixels.data(); height-- > 0; row += width, source += stride)
        std::memcpy(row, source, static_cast<size_t>(picture.Stride()));
    return picture;
}

} // namespace

struct Texture::Shared {
    Picture Pixels;
    std::weak_ptr<SDL_Renderer> Device;
    std::shared_ptr<SDL_Texture> Uploaded;
};

Texture::Texture(Picture picture) {
    if (!picture.Empty()) _shared = std::make_shared<Shared>(Shared{std::move(picture)});
}

Texture::Texture(const void* pixels, int width, int height, int stride)
    : Texture(CopyRows(pixels, width, height, stride)) {}

Vec2i Texture::Size() const {
    return _shared ? Vec2i(_shared->Pixels.Width, _shared->Pixels.Height) : Vec2i(0);
}

std::shared_ptr<SDL_Texture> Texture::UploadedTo(const std::shared_ptr<SDL_Renderer>& device) const {
    // A device that is gone locks to null, which differs from a live one, so the picture is
    // uploaded afresh.
    if (_shared->Device.lock() != device) {
        _shared->Uploaded = MakeDeviceTexture(device, Size());
        _shared->Device = device;
        Upload(*_shared->Uploaded, {0, 0}, _shared->Pixels);
    }
    return _shared->Uploaded;
}

} // namespace tarnhold
