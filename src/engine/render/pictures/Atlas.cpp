#include "engine/render/pictures/Atlas.h"

#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/render/pictures/DeviceTexture.h"
#include "engine/render/pictures/SpriteSource.h"

namespace tarnhold {
namespace {

using Stopwatch = std::chrono::steady_clock;

constexpr int PageSide = 2048;
constexpr int LargestSharedArea = 512 * 512;
constexpr float LongestSide = 4094;
/// Below this there is nothing left to see, and a picture that grows from a point need not be drawn at every step.
constexpr float ShortestLongSide = 12;
/// A picture still looks sharp when it has this many times the pixels that it covers, along each axis.
constexpr float LeastDensity = 0.9f;
constexpr float GreatestDensity = 1.5f;
constexpr auto RasterisingPerFrame = std::chrono::milliseconds(6);
constexpr float LeastBudgetPixels = 16e6f;
constexpr float BudgetInScreens = 10;

/// Rounds up to a power of the root of two, but not for a hair's breadth.
float UpToNextStep(float scale) {
    return std::exp2(std::ceil(2 * std::log2(scale) - 0.1f) / 2);
}

/// 1 or less when a picture of `have` pixels serves for `wanted`.
float Misfit(Vec2 have, Vec2 wanted) {
    const float x = have.x / wanted.x, y = have.y / wanted.y;
    return std::max(LeastDensity / std::min(x, y), std::max(x, y) / GreatestDensity);
}

uint32_t Recoloured(uint32_t pixel, SpriteLook look) {
    const uint32_t alpha = pixel >> 24;
    const uint32_t luma = ((pixel >> 16 & 255) * 77 + (pixel >> 8 & 255) * 150 + (pixel & 255) * 29) >> 8;
    return alpha << 24 | (look == SpriteLook::Grey ? luma : alpha) * 0x010101u;
}

Picture WithClearRim(const Picture& picture) {
    Picture rimmed(picture.Width + 2, picture.Height + 2);
    for (ptrdiff_t row = 0; row < picture.Height; ++row)
        std::copy_n(picture.Pixels.begin() + row * picture.Width, picture.Width,
                    rimmed.Pixels.begin() + (row + 1) * rimmed.Width + 1);
    return rimmed;
}

} // namespace

Atlas::Atlas(std::shared_ptr<SDL_Renderer> device, std::filesystem::path cacheFolder)
    : _device(std::move(device)), _rasteriser(std::move(cacheFolder)) {}

void Atlas::BeginFrame(Priority priority) {
    KeepWithinBudget();
    ++_frame;
    _timeLeft = priority == Priority::Sharp ? Stopwatch::duration::max() : RasterisingPerFrame;
    const Vec2 scale = Screen::Size() / Vec2(Screen::ReferenceSize);
    _interfaceScale = std::min(scale.x, scale.y);
}

AtlasRegion Atlas::RegionOf(const SpriteSource& sprite, Vec2 scale, SpriteLook look) {
    // A slight squash is not worth a picture of its own; a narrow gradient pulled across the sky is.
    const float larger = std::max(scale.x, scale.y);
    if (std::min(scale.x, scale.y) * 2 > larger) scale = Vec2(larger);
    scale = glm::max(scale, ShortestLongSide / std::max(sprite.Size.x, sprite.Size.y));
    const Vec2 wanted = glm::clamp(sprite.Size * scale, 1.0f, LongestSide);

    if (_rasters.size() <= sprite.Index) _rasters.resize(sprite.Index + 1);
    std::vector<Raster>& rasters = _rasters[sprite.Index];
    const Vec2 ideal = PixelsFor(sprite, scale);
    const auto misfit = [&](const Raster& raster) {
        return raster.Region.Pixels == ideal ? 0 : Misfit(raster.Region.Pixels, wanted);
    };
    const Raster* best = nullptr;
    for (const Raster& raster : rasters)
        if (raster.Look == look && (!best || misfit(raster) < misfit(*best))) best = &raster;

    const bool couldBeExact = Distance(ideal, wanted) < 1;
    const bool serves = best && misfit(*best) <= (couldBeExact ? 0 : 1);
    if (!best || (!serves && _timeLeft.count() > 0)) best = &rasters.emplace_back(Rasterise(sprite, ideal, look));
    best->Home->LastUsed = _frame;
    return best->Region;
}

/// The steps are counted from the interface's scale, so that its art at its own size lands pixel on pixel.
Vec2 Atlas::PixelsFor(const SpriteSource& sprite, Vec2 scale) const {
    const float x = UpToNextStep(scale.x / _interfaceScale);
    const float y = scale.y == scale.x ? x : UpToNextStep(scale.y / _interfaceScale);
    return glm::clamp(glm::round(sprite.Size * Vec2(x, y) * _interfaceScale), 1.0f, LongestSide);
}

Atlas::Raster Atlas::Rasterise(const SpriteSource& sprite, Vec2i pixels, SpriteLook look) {
    const auto start = Stopwatch::now();
    Picture picture(pixels.x, pixels.y);
    RunGuarded("drawing a sprite", [&] { picture = sprite.Draw(_rasteriser, pixels); });
    if (look != SpriteLook::Normal)
        for (uint32_t& pixel : picture.Pixels) pixel = Recoloured(pixel, look);

    const auto [page, corner] = FindRoom(pixels + 2);
    Upload(*page->Texture, corner, WithClearRim(picture));
    _timeLeft -= Stopwatch::now() - start;

    const Vec2 pageSize(page->Size);
    const Vec2 lowerLeft(corner.x + 1, corner.y + 1 + pixels.y);
    return {look, {page->Texture.get(), lowerLeft / pageSize, Vec2(pixels.x, -pixels.y) / pageSize, Vec2(pixels)}, page};
}

std::pair<Atlas::Page*, Vec2i> Atlas::FindRoom(Vec2i size) {
    if (size.x * size.y > LargestSharedArea || size.x > PageSide / 2 || size.y > PageSide / 4)
        return {&_pages.emplace_back(Page{MakeDeviceTexture(_device, size), size}), {0, 0}};

    for (Page& page : _pages)
        if (const auto place = page.Packer ? page.Packer->Take(size.x, size.y) : std::nullopt)
            return {&page, {place->X, place->Y}};
    _pages.push_back({MakeDeviceTexture(_device, Vec2i(PageSide)), Vec2i(PageSide), ShelfPacker(PageSide)});
    return FindRoom(size);
}

/// Pages that the last frame did not use go first, oldest first. A shared page in use can be mostly stale, though, so
/// when such pages have grown to twice the budget they go too, and what is still needed is packed afresh.
void Atlas::KeepWithinBudget() {
    const float budget = std::max(LeastBudgetPixels, BudgetInScreens * Screen::Size().x * Screen::Size().y);
    const auto area = [](const Page& page) { return static_cast<float>(page.Size.x * page.Size.y); };
    float total = 0, shared = 0;
    for (const Page& page : _pages) {
        total += area(page);
        if (page.Packer) shared += area(page);
    }
    if (total <= budget) return;

    const bool repack = shared > 2 * budget;
    _pages.sort([](const Page& a, const Page& b) { return a.LastUsed < b.LastUsed; });
    _pages.remove_if([&](const Page& page) {
        const bool goes = (total > budget && page.LastUsed < _frame) || (repack && page.Packer);
        if (!goes) return false;
        total -= area(page);
        for (std::vector<Raster>& rasters : _rasters)
            std::erase_if(rasters, [&](const Raster& raster) { return raster.Home == &page; });
        return true;
    });
}

} // namespace tarnhold
