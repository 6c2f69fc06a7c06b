#pragma once

#include "core/Color.h"
#include "core/Enum.h"
#include "core/Math.h"

namespace tarnhold {

/// The way in which a partly filled picture grows.
NAMED_ENUM(FillMethod, LeftToRight, RightToLeft, BottomToTop, TopToBottom, Clockwise, CounterClockwise);

/// `Grey` takes the colour out; `Silhouette` is white wherever the picture is solid. Both are tinted afterwards.
NAMED_ENUM(SpriteLook, Normal, Grey, Silhouette);

/// How a sprite is laid into a rectangle. It is stretched, but keeps the frame of a nine-slice, unless `Tiled`.
struct SpriteStyle {
    Color Tint;
    SpriteLook Look = SpriteLook::Normal;
    /// Adds light instead of covering.
    bool Additive = false;
    bool FlipX = false;
    bool FlipY = false;

    /// How long an art pixel of a frame or a tile is, in the rectangle's units.
    float ArtScale = 1;
    /// False stretches a nine-slice like any other sprite.
    bool Sliced = true;
    /// Repeats the sprite from the lower left corner, shifted by `TileOffset` tiles.
    bool Tiled = false;
    Vec2 TileOffset{0};

    FillMethod Fill = FillMethod::LeftToRight;
    /// The share that shows, 0..1.
    float FillAmount = 1;
    /// Where a radial fill starts: degrees counter-clockwise from the right.
    float FillStart = 90;

    /// Puts the edges of an unrotated picture on whole pixels: sharper at rest, but it moves in steps.
    bool SnapToPixels = false;
    /// If positive, a stretched sprite is magnified rather than rasterised with a longer side than this.
    float MostPixels = 0;
};

} // namespace tarnhold
