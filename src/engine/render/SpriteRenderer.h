#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteStyle.h"

namespace tarnhold {

/// Shows a sprite in the world, with its pivot on the object.
class SpriteRenderer final : public Drawable {
public:
    static void Describe(Schema<SpriteRenderer>& schema);

    void Draw(Painter& painter, const Affine& worldToScreen) override;

    /// What the picture covers, in the object's own space and in the world.
    Rect LocalBounds() const;
    Rect WorldBounds() const;

    tarnhold::Sprite Sprite;
    /// Multiplies the picture.
    tarnhold::Color Color;
    SpriteLook Look = SpriteLook::Normal;
    bool Additive = false;
    /// Both mirror about the pivot.
    bool FlipX = false;
    bool FlipY = false;

    /// In units; an axis left at zero keeps the sprite's own size. A nine-slice keeps its frame.
    Vec2 Size{0};
    /// Repeats the sprite over `Size` instead of stretching it, shifted by `TileOffset` tiles.
    bool Tiled = false;
    Vec2 TileOffset{0};

    FillMethod Fill = FillMethod::LeftToRight;
    /// The share that shows, 0..1.
    float FillAmount = 1;
    /// Where a radial fill starts: degrees counter-clockwise from the right.
    float FillStart = 90;

    /// A rim around the picture's shape, in world units; none at zero.
    float OutlineThickness = 0;
    tarnhold::Color OutlineColor;
};

} // namespace tarnhold
