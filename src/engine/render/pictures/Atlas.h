#pragma once

#include "engine/render/SpriteStyle.h"
#include "engine/render/pictures/Rasteriser.h"
#include "engine/render/pictures/ShelfPacker.h"

#include <chrono>
#include <list>
#include <memory>

struct SDL_Renderer;
struct SDL_Texture;

namespace tarnhold {

struct SpriteSource;

/// Where a picture lies on a texture. Those in an atlas have a clear rim of one pixel.
struct AtlasRegion {
    /// Null paints flat.
    SDL_Texture* Texture = nullptr;
    /// Texture coordinates: of the picture's lower left corner, and from there to its upper right.
    Vec2 Corner{0, 1};
    Vec2 Extent{1, -1};
    Vec2 Pixels{1};
};

/// Sprites as textures, rasterised for the sizes at which they are asked for and dropped when room runs short.
class Atlas final {
public:
    /// `Smooth` lets a frame make do with pictures of the wrong size once it has spent long enough on new ones.
    enum class Priority { Smooth, Sharp };

    Atlas(std::shared_ptr<SDL_Renderer> device, std::filesystem::path cacheFolder);

    /// Regions handed out before this call are no longer valid.
    void BeginFrame(Priority priority);
    /// `scale` is screen pixels to an art pixel. A sprite that cannot be drawn logs an error and comes out clear.
    AtlasRegion RegionOf(const SpriteSource& sprite, Vec2 scale, SpriteLook look);

private:
    struct Page {
        std::shared_ptr<SDL_Texture> Texture;
        Vec2i Size;
        /// Absent on a page that holds one large picture.
        std::optional<ShelfPacker> Packer;
        int64_t LastUsed = 0;
    };

    struct Raster {
        SpriteLook Look;
        AtlasRegion Region;
        Page* Home;
    };

    Vec2 PixelsFor(const SpriteSource& sprite, Vec2 scale) const;
    Raster Rasterise(const SpriteSource& sprite, Vec2i pixels, SpriteLook look);
    std::pair<Page*, Vec2i> FindRoom(Vec2i size);
    void KeepWithinBudget();

    std::shared_ptr<SDL_Renderer> _device;
    Rasteriser _rasteriser;
    std::list<Page> _pages;
    /// By the sprite's index.
    std::vector<std::vector<Raster>> _rasters;
    float _interfaceScale = 1;
    int64_t _frame = 0;
    std::chrono::steady_clock::duration _timeLeft{};
};

} // namespace tarnhold
