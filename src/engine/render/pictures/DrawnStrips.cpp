#include "engine/render/pictures/DrawnStrips.h"

#include <algorithm>

namespace tarnhold {
namespace {

/// Strips are no lower than this, so that a small picture stays one quad, and there are at most so many of them: each
/// costs the device another two triangles.
constexpr int LeastStripRows = 32;
constexpr int MostStrips = 8;
/// How far a smooth filter reaches past a pixel's centre, in pixels.
constexpr float Reach = 1.5f;

} // namespace

std::vector<Rect> DrawnStrips(const Picture& picture) {
    const int width = picture.Width, height = picture.Height;
    // The first and the last column with something on it, in each row; none where first > last.
    std::vector<int> first(static_cast<size_t>(height), width), last(static_cast<size_t>(height), -1);
    int top = height, bottom = -1;
    for (int row = 0; row < height; ++row) {
        const uint32_t* pixels = picture.Pixels.data() + static_cast<size_t>(row) * width;
        const auto drawn = [](uint32_t pixel) { return pixel != 0; };
        const uint32_t* left = std::find_if(pixels, pixels + width, drawn);
        if (left == pixels + width) continue;
        const auto right =
            std::find_if(std::make_reverse_iterator(pixels + width), std::make_reverse_iterator(left), drawn);
        first[row] = static_cast<int>(left - pixels);
        last[row] = static_cast<int>(right.base() - 1 - pixels);
        top = std::min(top, row);
        bottom = row;
    }
    if (bottom < 0) return {};

    const int rows = bottom + 1 - top;
    const int count = std::clamp(rows / LeastStripRows, 1, MostStrips);
    std::vector<Rect> strips;
    for (int i = 0; i < count; ++i) {
        const int from = top + rows * i / count, to = top + rows * (i + 1) / count;
        // A sample inside the strip blends the rows beside its edges too.
        int left = width, right = -1;
        for (int row = std::max(0, from - 1); row <= std::min(height - 1, to); ++row) {
            left = std::min(left, first[row]);
            right = std::max(right, last[row]);
        }
        if (right < left) continue;
        const float up = i == 0 ? std::max(0.0f, static_cast<float>(top) - (Reach - 1)) : static_cast<float>(from);
        const float down = i == count - 1 ? std::min(static_cast<float>(height), static_cast<float>(bottom) + Reach)
                                          : static_cast<float>(to);
        const Rect strip{{std::max(0.0f, static_cast<float>(left) - (Reach - 1)), up},
                         {std::min(static_cast<float>(width), static_cast<float>(right) + Reach), down}};
        if (!strips.empty() && strips.back().Max.y == strip.Min.y && strips.back().Min.x == strip.Min.x &&
            strips.back().Max.x == strip.Max.x)
            strips.back().Max.y = strip.Max.y;
        else
            strips.push_back(strip);
    }
    return strips;
}

} // namespace tarnhold
