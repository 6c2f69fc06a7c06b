#pragma once

#include "engine/render/SpriteStyle.h"
#include "engine/render/pictures/Rasteriser.h"
#include "engine/render/pictures/ShelfPacker.h"

#include <chrono>
#include <list>
#include <map>
#include <memory>
#include <span>

struct SDL_Renderer;
struct SDL_Texture;

namespace tarnhold {

struct SpriteSource;

/// Where a picture lies on a texture, or would lie if the texture held all of it.
struct AtlasRegion {
    /// Null paints flat.
    SDL_Texture* Texture = nullptr;
    /// Texture coordinates: of the picture's lower left corner, and from there to its upper right.
    Vec2 Corner{0, 1};
    Vec2 Extent{1, -1};
    /// Where the picture has anything on it, in its own coordinates (0..1 from its lower left corner), as strips that
    /// reach as far as the filter does; what lies outside them need not be drawn. Empty when not known.
    std::vector<Rect> Drawn;
};

/// Sprites as textures, rasterised for the sizes at which they are asked for and dropped when room runs short.
class Atlas final {
    struct Page;

public:
    /// `Smooth` lets a frame make do with pictures of the wrong size once it has spent long enough on new ones.
    enum class Priority { Smooth, Sharp };

    /// One sprite at one size, with a clear rim of one pixel. Most are a single patch. Scenery that a camera has come
    /// close to is cut into a grid of them, and only the patches that are seen are ever made.
    class Raster {
    public:
        Vec2 Pixels{1};
        /// A patch's side in pixels. The grid starts at the lower left.
        int PatchSide = 1;

        bool IsOnePatch() const { return std::max(Pixels.x, Pixels.y) <= static_cast<float>(PatchSide); }

    private:
        friend class Atlas;

        struct Patch {
            AtlasRegion Region;
            /// Null for a patch with nothing on it.
            Page* Home = nullptr;
        };

        const SpriteSource* _sprite = nullptr;
        SpriteLook _look = SpriteLook::Normal;
        std::map<std::pair<int, int>, Patch> _patches;
    };

    Atlas(std::shared_ptr<SDL_Renderer> device, std::filesystem::path cacheFolder);

    /// Regions handed out before this call are no longer valid.
    void BeginFrame(Priority priority);

    /// `scale` is screen pixels to an art pixel. The answer is valid until the next call.
    Raster& RasterOf(const SpriteSource& sprite, Vec2 scale, SpriteLook look);
    /// Null when there is nothing to see there. A sprite that cannot be drawn logs an error and comes out so. While
    /// gathering, a patch not yet made is null too, and waits for `MakeGathered`.
    const AtlasRegion* PatchOf(Raster& raster, Vec2i index = {0, 0});

    enum class Made { None, All, Some };
    /// Until `MakeGathered`, new patches are only noted, so that a frame that needs many can have them made at once.
    void Gather();
    /// Makes the patches gathered, on several threads, in batches until `deadline`; those left are forgotten, to be
    /// gathered again when they are next asked for.
    Made MakeGathered(std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max());
    /// Grows whenever pictures are dropped, after which a region handed out earlier may show another picture.
    uint64_t Generation() const { return _generation; }
    /// A scale up to which the sprite is sure to be one patch.
    static float OnePatchScale(const SpriteSource& sprite);

private:
    struct Page {
        std::shared_ptr<SDL_Texture> Texture;
        Vec2i Size;
        /// Absent on a page that holds one large picture.
        std::optional<ShelfPacker> Packer;
        int64_t LastUsed = 0;
    };

    /// A patch to be made: which raster of which sprite, and where on it.
    struct Order {
        size_t Sprite;
        size_t Raster;
        Vec2i Index;
        Rasteriser::Cutout Cutout;
    };

    Vec2 PixelsFor(const SpriteSource& sprite, Vec2 scale) const;
    Order OrderFor(const Raster& raster, Vec2i index) const;
    void Make(std::span<const Order> orders);
    /// Threads that draw beside the caller's.
    static size_t Helpers();
    /// `drawn` tells where the picture has anything on it, as `DrawnStrips` does.
    Raster::Patch Place(const Raster& raster, const Order& order, Picture picture, const std::vector<Rect>& drawn);
    std::pair<Page*, Vec2i> FindRoom(Vec2i size);
    void KeepWithinBudget();
    void Forget(const Page& page);

    std::shared_ptr<SDL_Renderer> _device;
    Rasteriser _rasteriser;
    std::list<Page> _pages;
    /// By the sprite's index.
    std::vector<std::vector<Raster>> _rasters;
    float _interfaceScale = 1;
    int _patchSide = 1;
    int64_t _frame = 0;
    uint64_t _generation = 0;
    std::chrono::steady_clock::duration _timeLeft{};
    bool _gathering = false;
    std::vector<Order> _orders;
};

} // namespace tarnhold
