#include "engine/render/pictures/Atlas.h"

#include "core/Log.h"
#include "engine/render/Screen.h"
#include "engine/render/pictures/DeviceTexture.h"
#include "engine/render/pictures/DrawnStrips.h"
#include "engine/render/pictures/SpriteSource.h"

#include <atomic>
#include <thread>

namespace tarnhold {
namespace {

using Stopwatch = std::chrono::steady_clock;

constexpr int PageSide = 2048;
constexpr int LargestSharedArea = 500 * 500;
constexpr float LongestSide = 65536;
/// A patch's side on the reference screen, and on any. A picture up to three patches long stays in one piece, which
/// then still fits a texture of 4096 pixels.
constexpr float ReferencePatchSide = 510;
constexpr float LargestPatchSide = 1364;
constexpr int UncutLength = 3;
/// Below this there is nothing left to see, and a picture that grows from a point need not be drawn at every step.
constexpr float ShortestLongSide = 12;
/// A picture still looks sharp when it has this many times the pixels that it covers, along each axis.
constexpr float LeastDensity = 0.9f;
constexpr float GreatestDensity = 1.5f;
constexpr auto RasterisingPerFrame = std::chrono::milliseconds(6);
/// The budget is this many times the pages that the last frame used, so that a scene can look round without drawing
/// its pictures again, while the last scene's go.
constexpr float LeastBudgetPixels = 16e6f;
constexpr float BudgetOverUse = 2;
/// Pictures made side by side at most at once, in pixels: they wait in memory until they are uploaded.
constexpr int64_t MostPixelsAtOnce = 8'000'000;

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

} // namespace

Atlas::Atlas(std::shared_ptr<SDL_Renderer> device, std::filesystem::path cacheFolder)
    : _device(std::move(device)), _rasteriser(std::move(cacheFolder)) {}

void Atlas::BeginFrame(Priority priority) {
    KeepWithinBudget();
    ++_frame;
    _timeLeft = priority == Priority::Sharp ? Stopwatch::duration::max() : RasterisingPerFrame;
    const Vec2 scale = Screen::Size() / Vec2(Screen::SmallestInterface);
    _interfaceScale = std::min(scale.x, scale.y);
    _patchSide = RoundToInt(Clamp(ReferencePatchSide * _interfaceScale, ReferencePatchSide, LargestPatchSide));
}

Atlas::Raster& Atlas::RasterOf(const SpriteSource& sprite, Vec2 scale, SpriteLook look) {
    // A slight squash is not worth a picture of its own; a narrow gradient pulled across the sky is.
    const float larger = std::max(scale.x, scale.y);
    if (std::min(scale.x, scale.y) * 2 > larger) scale = Vec2(larger);
    scale = glm::max(scale, ShortestLongSide / std::max(sprite.Size.x, sprite.Size.y));
    const Vec2 wanted = glm::clamp(sprite.Size * scale, 1.0f, LongestSide);

    if (_rasters.size() <= sprite.Index) _rasters.resize(sprite.Index + 1);
    std::vector<Raster>& rasters = _rasters[sprite.Index];
    const Vec2 ideal = PixelsFor(sprite, scale);
    const auto misfit = [&](const Raster& raster) {
        return raster.Pixels == ideal ? 0 : Misfit(raster.Pixels, wanted);
    };
    Raster* best = nullptr;
    for (Raster& raster : rasters)
        if (raster._look == look && (!best || misfit(raster) < misfit(*best))) best = &raster;

    const bool couldBeExact = Distance(ideal, wanted) < 1;
    const bool serves = best && misfit(*best) <= (couldBeExact ? 0 : 1);
    const bool mustDo = best && best->IsOnePatch() && _timeLeft.count() <= 0;
    if (serves || mustDo) return *best;

    Raster& raster = rasters.emplace_back();
    const int length = RoundToInt(std::max(ideal.x, ideal.y));
    raster.Pixels = ideal;
    raster.PatchSide = length <= UncutLength * _patchSide ? length : _patchSide;
    raster._sprite = &sprite;
    raster._look = look;
    return raster;
}

const AtlasRegion* Atlas::PatchOf(Raster& raster, Vec2i index) {
    auto found = raster._patches.find({index.x, index.y});
    if (found == raster._patches.end()) {
        const Order order = OrderFor(raster, index);
        if (_gathering) {
            const auto same = [&](const Order& other) {
                return other.Sprite == order.Sprite && other.Raster == order.Raster && other.Index == order.Index;
            };
            if (std::ranges::none_of(_orders, same)) _orders.push_back(order);
            return nullptr;
        }
        const auto start = Stopwatch::now();
        Picture picture;
        RunGuarded("drawing a sprite", [&] { picture = raster._sprite->Draw(_rasteriser, order.Cutout); });
        _timeLeft -= Stopwatch::now() - start;
        const std::vector<Rect> drawn = DrawnStrips(picture);
        found =
            raster._patches.emplace(std::pair(index.x, index.y), Place(raster, order, std::move(picture), drawn)).first;
    }
    Raster::Patch& patch = found->second;
    if (!patch.Home) return nullptr;
    patch.Home->LastUsed = _frame;
    return &patch.Region;
}

void Atlas::Gather() {
    _gathering = true;
}

/// Librsvg and Cairo keep nothing between pictures, so each thread can draw its own.
Atlas::Made Atlas::MakeGathered(Stopwatch::time_point deadline) {
    _gathering = false;
    if (_orders.empty()) return Made::None;
    const auto start = Stopwatch::now();
    const std::vector<Order> all = std::exchange(_orders, {});
    const size_t perBatch = 2 * Helpers() + 2;
    size_t end = 0;
    for (size_t first = 0; first < all.size() && (first == 0 || Stopwatch::now() < deadline); first = end) {
        int64_t pixels = 0;
        for (end = first; end < all.size() && end - first < perBatch && (end == first || pixels < MostPixelsAtOnce);
             ++end)
            pixels += int64_t(all[end].Cutout.Size.x) * all[end].Cutout.Size.y;
        Make(std::span(all).subspan(first, end - first));
    }
    _timeLeft -= Stopwatch::now() - start;
    return end == all.size() ? Made::All : Made::Some;
}

size_t Atlas::Helpers() {
    return std::max(2u, std::thread::hardware_concurrency()) / 2 - 1;
}

void Atlas::Make(std::span<const Order> orders) {
    std::vector<Picture> pictures(orders.size());
    std::vector<std::vector<Rect>> drawn(orders.size());
    std::vector<std::exception_ptr> errors(orders.size());
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        for (size_t i; (i = next++) < orders.size();) {
            const Order& order = orders[i];
            try {
                pictures[i] = _rasters[order.Sprite][order.Raster]._sprite->Draw(_rasteriser, order.Cutout);
                drawn[i] = DrawnStrips(pictures[i]);
            } catch (...) {
                errors[i] = std::current_exception();
            }
        }
    };
    {
        const size_t helpers =
            std::min<size_t>(orders.size(), std::max(2u, std::thread::hardware_concurrency()) / 2) - 1;
        std::vector<std::jthread> threads;
        for (size_t i = 0; i < helpers; ++i) threads.emplace_back(work);
        work();
    }
    for (size_t i = 0; i < orders.size(); ++i) {
        Raster& raster = _rasters[orders[i].Sprite][orders[i].Raster];
        if (errors[i]) RunGuarded("drawing a sprite", [&] { std::rethrow_exception(errors[i]); });
        raster._patches.emplace(std::pair(orders[i].Index.x, orders[i].Index.y),
                                Place(raster, orders[i], std::move(pictures[i]), drawn[i]));
    }
}

float Atlas::OnePatchScale(const SpriteSource& sprite) {
    return ReferencePatchSide / std::max(sprite.Size.x, sprite.Size.y);
}

/// The steps are counted from the interface's scale, so that its art at its own size lands pixel on pixel.
Vec2 Atlas::PixelsFor(const SpriteSource& sprite, Vec2 scale) const {
    const float x = UpToNextStep(scale.x / _interfaceScale);
    const float y = scale.y == scale.x ? x : UpToNextStep(scale.y / _interfaceScale);
    return glm::clamp(glm::round(sprite.Size * Vec2(x, y) * _interfaceScale), 1.0f, LongestSide);
}

/// A patch takes in one more pixel all round: its neighbours', so that no seam shows, or else the clear rim.
Atlas::Order Atlas::OrderFor(const Raster& raster, Vec2i index) const {
    const Vec2i whole(raster.Pixels);
    const Vec2i low = index * raster.PatchSide - 1;
    const Vec2i high = glm::min((index + 1) * raster.PatchSide, whole) + 1;
    const auto& rasters = _rasters[raster._sprite->Index];
    return {raster._sprite->Index,
            static_cast<size_t>(&raster - rasters.data()),
            index,
            {whole, {low.x, whole.y - high.y}, high - low}};
}

Atlas::Raster::Patch Atlas::Place(const Raster& raster, const Order& order, Picture picture,
                                  const std::vector<Rect>& drawn) {
    // Recolouring keeps clear pixels clear, so where the picture is drawn stays as it was found.
    if (drawn.empty()) return {};
    if (raster._look != SpriteLook::Normal)
        for (uint32_t& pixel : picture.Pixels) pixel = Recoloured(pixel, raster._look);

    const Rasteriser::Cutout& cutout = order.Cutout;
    const auto [page, corner] = FindRoom(cutout.Size);
    Upload(*page->Texture, corner, picture);
    const Vec2 pageSize(page->Size);
    const Vec2 lowerLeft(corner.x - cutout.Corner.x, corner.y + cutout.Whole.y - cutout.Corner.y);
    AtlasRegion region{page->Texture.get(), lowerLeft / pageSize, Vec2(cutout.Whole.x, -cutout.Whole.y) / pageSize};
    // From the patch's pixels, counted from its upper left, to the picture's own coordinates.
    const Vec2 whole(cutout.Whole);
    const auto at = [&](Vec2 pixel) {
        return Vec2((static_cast<float>(cutout.Corner.x) + pixel.x) / whole.x,
                    (whole.y - (static_cast<float>(cutout.Corner.y) + pixel.y)) / whole.y);
    };
    for (const Rect& strip : drawn) {
        const Vec2 upperLeft = at(strip.Min), lowerRight = at(strip.Max);
        region.Drawn.push_back({{upperLeft.x, lowerRight.y}, {lowerRight.x, upperLeft.y}});
    }
    return {std::move(region), page};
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
    const auto area = [](const Page& page) {
        return static_cast<float>(page.Size.x) * static_cast<float>(page.Size.y);
    };
    float total = 0, shared = 0, used = 0;
    for (const Page& page : _pages) {
        total += area(page);
        if (page.Packer) shared += area(page);
        if (page.LastUsed == _frame) used += area(page);
    }
    const float budget = std::max(LeastBudgetPixels, BudgetOverUse * used);
    if (total <= budget) return;

    const bool repack = shared > 2 * budget;
    _pages.sort([](const Page& a, const Page& b) { return a.LastUsed < b.LastUsed; });
    _pages.remove_if([&](const Page& page) {
        const bool goes = (total > budget && page.LastUsed < _frame) || (repack && page.Packer);
        if (!goes) return false;
        total -= area(page);
        Forget(page);
        return true;
    });
}

void Atlas::Forget(const Page& page) {
    ++_generation;
    for (std::vector<Raster>& rasters : _rasters) {
        for (Raster& raster : rasters)
            std::erase_if(raster._patches, [&](const auto& entry) { return entry.second.Home == &page; });
        std::erase_if(rasters, [](const Raster& raster) { return raster._patches.empty(); });
    }
}

} // namespace tarnhold
