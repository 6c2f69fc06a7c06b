/*
 * Draws a photo, a flat colour or a sprite into the object's rectangle, in that order of
 * preference, and tells layout what size the sprite would like. `NaturalSize` serves both
 * `PollLayoutChange` and `Measure`, so layout hears of it when the wish changes; `FittedArea` then
 * places the picture in whatever rectangle layout gave.
 */
#include "engine/ui/Image.h"

#include "engine/render/Painter.h"

namespace tarnhold {
namespace {

bool IsSliced(Sprite sprite) {
    return sprite && sprite.Slice() != Sprite::Borders{};
}

/// Squeezes a bar instead of cutting it off.
Rect Shortened(Rect area, FillMethod fill, float amount) {
    // With a width of 200 and an amount of 0.25, 150 is lost, so a bar that fills from the left
    // ends 50 from its left edge. Round fills leave the area whole.
    const Vec2 lost = area.Size() * (1 - amount);
    if (fill == FillMethod::LeftToRight) area.Max.x -= lost.x;
    if (fill == FillMethod::RightToLeft) area.Min.x += lost.x;
    if (fill == FillMethod::BottomToTop) area.Max.y -= lost.y;
    if (fill == FillMethod::TopToBottom) area.Min.y += lost.y;
    return area;
}

} // namespace

DESCRIBE(Image) {
    schema.Base<Widget>();
    FIELDS(Sprite, Tint, Solid, Fit, FillAmount, Fill, ArtScale, Look, Additive, FlipX);
    OPERATIONS(SetFillAmount);
}

Vec2 Image::NaturalSize() const {
    return IsSliced(Sprite) || Fit == ImageFit::Tile ? Vec2(0) : Sprite.Size();
}

bool Image::PollLayoutChange() {
    return Track(_naturalSize, NaturalSize());
}

std::optional<Vec2> Image::Measure(float) {
    const Vec2 natural = NaturalSize();
    if (natural.x <= 0 || natural.y <= 0) return std::nullopt;
    // This is the size set on the `UiRect`, not the laid out one. A 100x50 sprite given a width of
    // 200 asks for 200x100; the height counts only without a width.
    const Vec2 given = Frame().Size;
    return natural * (given.x > 0 ? given.x / natural.x : given.y > 0 ? given.y / natural.y : 1);
}

Rect Image::FittedArea(Vec2 pictureSize, bool isSliced) const {
    Rect bounds = Frame().Bounds();
    if (Fit == ImageFit::Stretch || Fit == ImageFit::Tile || (Fit == ImageFit::Auto && isSliced)) return bounds;
    // A 50x50 picture in 200x100 gives ratios of 4 and 2: containing draws it 100x100, covering
    // 200x200, past the rectangle's edges.
    const Vec2 ratio = bounds.Size() / pictureSize;
    const float scale = Fit == ImageFit::Cover ? std::max(ratio.x, ratio.y) : std::min(ratio.x, ratio.y);
    return Rect::Around(bounds.Centre(), pictureSize * scale);
}

void Image::Draw(Painter& painter, const DrawStyle& style) {
    const float amount = Clamp01(FillAmount);
    if (Tint.A <= 0 || amount <= 0 || Frame().Bounds().IsEmpty()) return;
    if (Photo) return painter.DrawTexture(Photo, FittedArea(Vec2(Photo.Size()), false), style.ToScreen, Tint, false);
    if (Solid) return painter.FillRect(Shortened(Frame().Bounds(), Fill, amount), style.ToScreen, Tint);
    // `Measure` goes by `Sprite` alone, so a pressed twin of another size does not disturb the
    // layout.
    const tarnhold::Sprite shown = PressedSprite ? PressedSprite : Sprite;
    if (!shown) return;

    SpriteStyle look;
    const float brightness = (Tint.R + Tint.G + Tint.B) / 3;
    look.Tint = style.Grey ? Color{brightness, brightness, brightness, Tint.A} : Tint;
    look.Look = style.Grey ? SpriteLook::Grey : Look;
    look.Additive = Additive;
    look.FlipX = FlipX;
    look.ArtScale = ArtScale;
    look.Tiled = Fit == ImageFit::Tile;
    look.Fill = Fill;
    look.SnapToPixels = IsSliced(shown);

    Rect area = FittedArea(shown.Size(), IsSliced(shown));
    if (IsSliced(shown) && Fill != FillMethod::Clockwise && Fill != FillMethod::CounterClockwise)
        area = Shortened(area, Fill, amount);
    else
        look.FillAmount = amount;
    painter.DrawSprite(shown, area, style.ToScreen, look);
}

} // namespace tarnhold
