#include "engine/render/pictures/DrawnStrips.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace tarnhold {
namespace {

/// A picture of `width` by `height` that has something wherever `drawn` says.
Picture Shape(int width, int height, const std::function<bool(int, int)>& drawn) {
    Picture picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (drawn(x, y)) picture.Pixels[static_cast<size_t>(y) * width + x] = 0x10000000;
    return picture;
}

/// Whether a smooth filter, sampling at `point` (in pixels from the top left), takes in anything that is drawn.
bool SeesSomething(const Picture& picture, Vec2 point) {
    const int left = static_cast<int>(std::floor(point.x - 0.5f)), top = static_cast<int>(std::floor(point.y - 0.5f));
    for (int y = top; y <= top + 1; ++y)
        for (int x = left; x <= left + 1; ++x)
            if (x >= 0 && y >= 0 && x < picture.Width && y < picture.Height && picture.At(x, y) != 0) return true;
    return false;
}

TEST(DrawnStripsTest, EverySampleThatSeesSomethingLiesInAStripAndTheStripsLeaveOutTheClear) {
    struct Case {
        const char* Name;
        Picture Picture;
        /// The most of the picture's area that the strips may cover.
        float MostShare;
    };
    const Case cases[] = {
        {"one pixel in a corner", Shape(40, 40, [](int x, int y) { return x == 39 && y == 0; }), 0.01f},
        {"a peak", Shape(200, 120, [](int x, int y) { return std::abs(x - 100) < y; }), 0.75f},
        {"two islands", Shape(90, 160, [](int x, int y) { return (y < 30 && x < 20) || (y > 120 && x > 60); }), 0.2f},
        {"a ring", Shape(100, 100, [](int x, int y) { return std::abs(std::hypot(x - 50, y - 50) - 40) < 3; }), 0.95f},
        {"all of it", Shape(64, 70, [](int, int) { return true; }), 1},
    };
    for (const Case& test : cases) {
        const Picture& picture = test.Picture;
        const std::vector<Rect> strips = DrawnStrips(picture);
        float area = 0;
        for (size_t i = 0; i < strips.size(); ++i) {
            area += strips[i].Width() * strips[i].Height();
            // Strips go down the picture without overlapping.
            if (i > 0) EXPECT_GE(strips[i].Min.y, strips[i - 1].Max.y) << test.Name;
        }
        EXPECT_LE(area, test.MostShare * static_cast<float>(picture.Width * picture.Height)) << test.Name;
        // Samples between pixels and on their centres, as a stretched or shifted picture takes them.
        for (float y = 0; y <= static_cast<float>(picture.Height); y += 0.25f)
            for (float x = 0; x <= static_cast<float>(picture.Width); x += 0.25f)
                if (SeesSomething(picture, {x, y}))
                    ASSERT_TRUE(std::ranges::any_of(strips, [&](const Rect& strip) { return strip.Contains({x, y}); }))
                        << test.Name << " at " << x << ", " << y;
    }
}

TEST(DrawnStripsTest, AClearPictureHasNone) {
    EXPECT_TRUE(DrawnStrips(Picture(30, 20)).empty());
}

} // namespace
} // namespace tarnhold
