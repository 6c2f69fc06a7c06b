/*
 * Creates textures whose format and blending suit premultiplied pictures, and copies such pictures
 * into them.
 */
#include "engine/render/pictures/DeviceTexture.h"

namespace tarnhold {

SDL_BlendMode PremultipliedBlending() {
    // The source is added whole and the target is dimmed by one minus its alpha. Half-transparent
    // red, stored as 0x80800000, adds 0x80 of red and keeps about half of what lies beneath.
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

std::shared_ptr<SDL_Texture> MakeDeviceTexture(const std::shared_ptr<SDL_Renderer>& device, Vec2i size,
                                               SDL_TextureAccess access) {
    SDL_Texture* texture = SDL_CreateTexture(device.get(), SDL_PIXELFORMAT_ARGB8888, access, size.x, size.y);
    if (!texture)
        throw std::runtime_error(fmt::format("Cannot make a {}x{} texture: {}", size.x, size.y, SDL_GetError()));
    SDL_SetTextureBlendMode(texture, PremultipliedBlending());
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    // A device takes its textures with it.
    return {texture, [owner = std::weak_ptr(device)](SDL_Texture* doomed) {
                // The weak pointer does not keep the device alive. Once it has expired, the
                // texture went with the device, and destroying it here would touch freed memory.
                if (!owner.expired()) SDL_DestroyTexture(doomed);
            }};
}

void Upload(SDL_Texture& texture, Vec2i corner, const Picture& picture) {
    const SDL_Rect area{corner.x, corner.y, picture.Width, picture.Height};
    SDL_UpdateTexture(&texture, &area, picture.Pixels.data(), picture.Stride());
}

} // namespace tarnhold
