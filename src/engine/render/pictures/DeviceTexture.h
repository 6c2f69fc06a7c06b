#pragma once

#include "core/Math.h"
#include "engine/render/pictures/Picture.h"

#include <SDL_render.h>
#include <memory>

namespace tarnhold {

/// Colours are premultiplied everywhere, so one blend mode also serves for added light: that is a colour with no alpha.
SDL_BlendMode PremultipliedBlending();

/// A smoothly filtered texture that may outlive its device. Throws `std::runtime_error`.
std::shared_ptr<SDL_Texture> MakeDeviceTexture(const std::shared_ptr<SDL_Renderer>& device, Vec2i size,
                                               SDL_TextureAccess access = SDL_TEXTUREACCESS_STATIC);

/// `corner` is the picture's upper left one.
void Upload(SDL_Texture& texture, Vec2i corner, const Picture& picture);

} // namespace tarnhold
