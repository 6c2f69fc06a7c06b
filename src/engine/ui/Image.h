#pragma once

#include "engine/render/Sprite.h"
#include "engine/render/SpriteStyle.h"
#include "engine/render/Texture.h"
#include "engine/ui/Widget.h"

namespace tarnhold {

/// How a picture meets a rectangle of other proportions. `Auto` stretches a nine-slice and contains any other.
NAMED_ENUM(ImageFit, Auto, Stretch, Contain, Cover, Tile);

/// A sprite, a texture, or a flat colour. It wants the size of its sprite, unless that is a nine-slice.
class Image final : public Widget {
public:
    static void Describe(Schema<Image>& schema);

    void SetFillAmount(float amount) { FillAmount = amount; }

    /// Without a sprite or a texture nothing is drawn, unless `Solid`.
    tarnhold::Sprite Sprite;
    Color Tint;
    /// Paints the rectangle flat in the tint.
    bool Solid = false;
    ImageFit Fit = ImageFit::Auto;
    /// The share that shows, 0..1. A nine-slice that fills along a line keeps its rounded end.
    float FillAmount = 1;
    FillMethod Fill = FillMethod::LeftToRight;
    /// Makes a nine-slice's frame, or a tile, larger or smaller.
    float ArtScale = 1;
    SpriteLook Look = SpriteLook::Normal;
    bool Additive = false;
    bool FlipX = false;

    /// Shown instead of the sprite while set: a picture that was loaded or captured.
    Texture Photo;
    /// Shown instead of the sprite while set; it belongs to the `Button` on the same object.
    tarnhold::Sprite PressedSprite;

    bool PollLayoutChange() override;
    std::optional<Vec2> Measure(float maxWidth) override;
    Rank MeasuringRank() const override { return Rank::Picture; }
    void Draw(Painter& painter, const DrawStyle& style) override;

private:
    Vec2 NaturalSize() const;
    Rect FittedArea(Vec2 pictureSize, bool isSliced) const;

    Vec2 _naturalSize{0};
};

} // namespace tarnhold
