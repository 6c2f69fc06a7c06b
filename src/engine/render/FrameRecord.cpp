#include "engine/render/FrameRecord.h"

#include "engine/render/pictures/DeviceTexture.h"

#include <algorithm>
#include <functional>
#include <string_view>

namespace tarnhold {
namespace {

/// Changes are gathered on a grid of squares this many pixels wide, and redrawn in rectangles of whole squares.
constexpr int TileSide = 16;
/// Past this share of the screen, or this many rectangles, it is quicker to fill the whole of it again.
constexpr float MostDamagedShare = 0.6f;
constexpr size_t MostRectangles = 96;
/// Reaches past the corners of the triangles, for the filter and the edges' smoothing.
constexpr int Margin = 1;
constexpr size_t MostPairs = 400;
constexpr int SmallestMover = 2 * Margin + 24;

bool IsBlank(const SDL_Rect& rect) {
    return rect.w <= 0 || rect.h <= 0;
}

SDL_Rect Intersection(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect both{};
    return SDL_IntersectRect(&a, &b, &both) == SDL_TRUE ? both : SDL_Rect{};
}

bool SameClip(const std::optional<SDL_Rect>& a, const std::optional<SDL_Rect>& b) {
    if (a.has_value() != b.has_value()) return false;
    return !a || (a->x == b->x && a->y == b->y && a->w == b->w && a->h == b->h);
}

uint64_t Mix(uint64_t digest, uint64_t value) {
    return (digest ^ value) * 0x100000001b3ull + (digest >> 29);
}

} // namespace

void FrameRecord::Begin(SDL_Texture* texture, std::optional<SDL_Rect> clip) {
    if (!_groups.empty()) _groups.back().End = _vertices.size();
    _groups.push_back({.Texture = texture, .Clip = clip, .First = _vertices.size()});
    _sealed = false;
}

/// Measures each group once the last one is complete.
void FrameRecord::Seal() {
    if (_sealed) return;
    _sealed = true;
    if (!_groups.empty()) _groups.back().End = _vertices.size();
    for (Group& group : _groups) {
        const std::span<const SDL_Vertex> vertices(_vertices.data() + group.First, group.End - group.First);
        group.Bounds = {};
        if (vertices.empty()) continue;
        float left = vertices[0].position.x, right = left, top = vertices[0].position.y, bottom = top;
        for (const SDL_Vertex& vertex : vertices) {
            left = std::min(left, vertex.position.x);
            right = std::max(right, vertex.position.x);
            top = std::min(top, vertex.position.y);
            bottom = std::max(bottom, vertex.position.y);
        }
        // What is not a number, or lies far outside, is clipped by the device; the clip rectangle stands for it here.
        static constexpr float Far = 1 << 20;
        const auto bound = [](float value) { return static_cast<int>(std::clamp(value, -Far, Far)); };
        const SDL_Rect reach{bound(std::floor(left)) - Margin, bound(std::floor(top)) - Margin,
                             bound(std::ceil(right)) - bound(std::floor(left)) + 2 * Margin,
                             bound(std::ceil(bottom)) - bound(std::floor(top)) + 2 * Margin};
        const bool finite = std::isfinite(left + right + top + bottom);
        const SDL_Rect everywhere{-(1 << 20), -(1 << 20), 1 << 21, 1 << 21};
        group.Bounds = finite ? reach : everywhere;
        if (group.Clip) group.Bounds = Intersection(group.Bounds, *group.Clip);

        const std::string_view bytes(reinterpret_cast<const char*>(vertices.data()), vertices.size_bytes());
        uint64_t digest = Mix(std::hash<std::string_view>()(bytes), reinterpret_cast<uintptr_t>(group.Texture));
        if (group.Clip) {
            digest = Mix(digest, static_cast<uint32_t>(group.Clip->x) | uint64_t(static_cast<uint32_t>(group.Clip->y))
                                                                            << 32);
            digest = Mix(digest, static_cast<uint32_t>(group.Clip->w) | uint64_t(static_cast<uint32_t>(group.Clip->h))
                                                                            << 32);
        }
        group.Digest = digest;
    }
}

void FrameRecord::Replay(SDL_Renderer* device, std::optional<SDL_Rect> area) {
    Seal();
    std::optional<SDL_Rect> applied;
    SDL_RenderSetClipRect(device, nullptr);
    SDL_SetRenderDrawBlendMode(device, PremultipliedBlending());
    const auto apply = [&](const std::optional<SDL_Rect>& clip) {
        if (SameClip(clip, applied)) return;
        applied = clip;
        SDL_RenderSetClipRect(device, clip ? &*clip : nullptr);
    };
    const auto draw = [&](const Group& from, size_t end) {
        apply(from.Clip && area ? Intersection(*from.Clip, *area) : from.Clip ? from.Clip : area);
        SDL_RenderGeometry(device, from.Texture, _vertices.data() + from.First, static_cast<int>(end - from.First),
                           nullptr, 0);
    };

    const Group* run = nullptr;
    size_t runEnd = 0;
    for (const Group& group : _groups) {
        if (group.End == group.First || IsBlank(group.Bounds)) continue;
        if (area && IsBlank(Intersection(group.Bounds, *area))) continue;
        // Neighbours with the same texture and clip go to the device together.
        if (run && run->Texture == group.Texture && SameClip(run->Clip, group.Clip) && runEnd == group.First) {
            runEnd = group.End;
            continue;
        }
        if (run) draw(*run, runEnd);
        run = &group;
        runEnd = group.End;
    }
    if (run) draw(*run, runEnd);
    SDL_RenderSetClipRect(device, nullptr);
}

float FrameRecord::Moved(const Group& from, const FrameRecord& other, const Group& to) const {
    float most = 0;
    for (size_t i = 0; i < from.End - from.First; ++i) {
        const SDL_FPoint a = _vertices[from.First + i].position, b = other._vertices[to.First + i].position;
        most = std::max(most, std::hypot(b.x - a.x, b.y - a.y));
    }
    return std::isfinite(most) ? most : std::numeric_limits<float>::max();
}

/// Groups are matched by what they draw; whatever is in one frame and not the other is damage. Where groups only
/// change places among themselves the pixels stay the same, unless two that overlap swap: drawing order comes from
/// the scene, which keeps it from frame to frame. A group that changed is paired with the nearest one of the other
/// frame that has the same texture and as many corners, to tell how far it went; a wrong pair only overstates it.
FrameRecord::Difference FrameRecord::Compare(FrameRecord& before, FrameRecord& after, Vec2i size) {
    before.Seal();
    after.Seal();
    const SDL_Rect screen{0, 0, size.x, size.y};
    const auto sorted = [](const FrameRecord& record) {
        std::vector<const Group*> groups;
        groups.reserve(record._groups.size());
        for (const Group& group : record._groups)
            if (group.End > group.First && !IsBlank(group.Bounds)) groups.push_back(&group);
        std::ranges::sort(groups, {}, &Group::Digest);
        return groups;
    };
    const std::vector<const Group*> old = sorted(before), now = sorted(after);
    std::vector<const Group*> gone, came;
    size_t i = 0, j = 0;
    while (i < old.size() || j < now.size()) {
        if (j == now.size() || (i < old.size() && old[i]->Digest < now[j]->Digest)) {
            gone.push_back(old[i++]);
        } else if (i == old.size() || now[j]->Digest < old[i]->Digest) {
            came.push_back(now[j++]);
        } else {
            ++i;
            ++j;
        }
    }

    Difference difference;
    const auto kind = [](const Group* group) { return std::pair(group->Texture, group->End - group->First); };
    std::ranges::sort(gone, {}, kind);
    std::vector<char> paired(gone.size(), 0);
    // Beyond this, so much changes that how far it went hardly matters, and the pairing would cost more than it tells.
    if (came.size() > MostPairs) difference.Moved = std::numeric_limits<float>::max();
    for (const Group* group : came.size() > MostPairs ? std::span<const Group*>() : std::span(came)) {
        // Sparks and spray come and go too fast to pair, and are too small for their steps to show.
        if (std::max(group->Bounds.w, group->Bounds.h) < SmallestMover) continue;
        const auto [from, to] = std::ranges::equal_range(gone, kind(group), {}, kind);
        const Group* nearest = nullptr;
        long nearestDistance = 0;
        size_t nearestIndex = 0;
        for (auto candidate = from; candidate != to; ++candidate) {
            const size_t index = static_cast<size_t>(candidate - gone.begin());
            if (paired[index]) continue;
            const long distance = std::labs(long((*candidate)->Bounds.x) - group->Bounds.x) +
                                  std::labs(long((*candidate)->Bounds.y) - group->Bounds.y);
            // Something that vanished far away is not what came here.
            if (distance > group->Bounds.w + group->Bounds.h) continue;
            if (!nearest || distance < nearestDistance) {
                nearest = *candidate;
                nearestDistance = distance;
                nearestIndex = index;
            }
        }
        if (nearest) {
            paired[nearestIndex] = 1;
            difference.Moved = std::max(difference.Moved, before.Moved(*nearest, after, *group));
        }
    }

    const Vec2i tiles = (size + TileSide - 1) / TileSide;
    std::vector<char> damaged(static_cast<size_t>(tiles.x * tiles.y), 0);
    const auto mark = [&](const Group* group) {
        const SDL_Rect rect = Intersection(group->Bounds, screen);
        if (IsBlank(rect)) return;
        for (int y = rect.y / TileSide; y <= (rect.y + rect.h - 1) / TileSide; ++y)
            for (int x = rect.x / TileSide; x <= (rect.x + rect.w - 1) / TileSide; ++x) damaged[y * tiles.x + x] = 1;
    };
    std::ranges::for_each(gone, mark);
    std::ranges::for_each(came, mark);
    difference.Damage = Rectangles(damaged, tiles, screen);
    return difference;
}

/// Runs of squares along each row, then runs that repeat in the rows below joined into one rectangle.
std::vector<SDL_Rect> FrameRecord::Rectangles(const std::vector<char>& damaged, Vec2i tiles, const SDL_Rect& screen) {
    const auto count = std::ranges::count(damaged, 1);
    if (count == 0) return {};
    if (static_cast<float>(count) > MostDamagedShare * static_cast<float>(damaged.size())) return {screen};

    std::vector<SDL_Rect> rectangles;
    std::vector<SDL_Rect> open;
    for (int y = 0; y <= tiles.y; ++y) {
        std::vector<SDL_Rect> row;
        for (int x = 0; y < tiles.y && x < tiles.x;) {
            if (!damaged[y * tiles.x + x]) {
                ++x;
                continue;
            }
            const int from = x;
            while (x < tiles.x && damaged[y * tiles.x + x]) ++x;
            row.push_back({from, y, x - from, 1});
        }
        std::vector<SDL_Rect> stillOpen;
        for (SDL_Rect& run : row) {
            const auto above =
                std::ranges::find_if(open, [&](const SDL_Rect& r) { return r.x == run.x && r.w == run.w; });
            if (above != open.end()) {
                run = {above->x, above->y, above->w, above->h + 1};
                above->w = 0;
            }
            stillOpen.push_back(run);
        }
        for (const SDL_Rect& done : open)
            if (done.w > 0) rectangles.push_back(done);
        open = std::move(stillOpen);
    }
    if (rectangles.size() > MostRectangles) return {screen};
    for (SDL_Rect& rect : rectangles)
        rect = Intersection({rect.x * TileSide, rect.y * TileSide, rect.w * TileSide, rect.h * TileSide}, screen);
    return rectangles;
}

} // namespace tarnhold
