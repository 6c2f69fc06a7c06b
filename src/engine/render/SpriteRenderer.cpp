/*
 * Works out a sprite's rectangle around its pivot in the object's own space, which both the world
 * bounds and the drawing start from. Drawing lays the optional rim first, then the picture over
 * it.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/Painter.h"
#include "engine/scene/SceneObject.h"

namespace tarnhold {
namespace {

/// An outline is the silhouette stamped this many times in a circle.
constexpr int OutlineStamps = 12;

} // namespace

DESCRIBE(SpriteRenderer) {
    schema.Base<Drawable>();
    FIELDS(Sprite, Color, Look, Additive, FlipX, FlipY, Size, Tiled, TileOffset, Fill, FillAmount, FillStart,
           OutlineThickness, OutlineColor);
}

Rect SpriteRenderer::LocalBounds() const {
    const Vec2 own = Sprite.WorldSize();
    const Vec2 size(Size.x > 0 ? Size.x : own.x, Size.y > 0 ? Size.y : own.y);
    const Vec2 pivot = Sprite.Pivot();
    // A flip mirrors the pivot's share too, so the pivot stays at the origin: a sprite 4 wide with
    // its pivot at 0.25 spans -1 to 3, or -3 to 1 when flipped.
    const Vec2 corner = -size * Vec2(FlipX ? 1 - pivot.x : pivot.x, FlipY ? 1 - pivot.y : pivot.y);
    return {corner, corner + size};
}

Rect SpriteRenderer::WorldBounds() const {
    return Affine::Of(Object().WorldPose()).Bounds(LocalBounds());
}

void SpriteRenderer::Draw(Painter& painter, const Affine& worldToScreen) {
    const Rect area = LocalBounds();
    const Affine toScreen = worldToScreen * Affine::Of(Object().DrawnPose());
    const SpriteStyle style{.Tint = Color,
                            .Look = Look,
                            .Additive = Additive,
                            .FlipX = FlipX,
                            .FlipY = FlipY,
                            .ArtScale = 1 / Sprite.PixelsPerUnit(),
                            .Tiled = Tiled,
                            .TileOffset = TileOffset,
                            .Fill = Fill,
                            .FillAmount = FillAmount,
                            .FillStart = FillStart};

    if (OutlineThickness > 0) {
        SpriteStyle rim = style;
        rim.Look = SpriteLook::Silhouette;
        // The rim fades with the picture: an outline alpha of 0.8 under a colour alpha of 0.5
        // gives 0.4.
        rim.Tint = OutlineColor.WithAlpha(OutlineColor.A * Color.A);
        for (int stamp = 0; stamp < OutlineStamps; ++stamp) {
            Affine shifted = toScreen;
            // Stamps lie 30 degrees apart. The offset goes through the world's transform alone, so
            // the object's own pose does not change the rim's width.
            shifted.Origin += worldToScreen.ApplyToDirection(
                Rotated({OutlineThickness, 0}, 360.0f * static_cast<float>(stamp) / OutlineStamps));
            painter.DrawSprite(Sprite, area, shifted, rim);
        }
    }
    painter.DrawSprite(Sprite, area, toScreen, style);
}

} // namespace tarnhold
