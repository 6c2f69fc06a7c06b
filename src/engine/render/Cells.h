#pragma once

#include "engine/render/Painter.h"

namespace tarnhold {

/// A stretch of one axis of a rectangle, and the stretch of the picture (0..1) that it shows.
struct Band {
    float From = 0, To = 0;
    float PictureFrom = 0, PictureTo = 1;
    /// The column or row of patches that this stretch of the picture lies in.
    int Patch = 0;
};

/// The two sides of a frame and the middle between them. `low` and `high` are the sides' shares of the picture, and
/// `pictureLength` is how long all of the picture would be at the scale of the frame.
std::vector<Band> SlicedBands(float from, float to, float low, float high, float pictureLength);
/// Repeats of the picture, which is shifted back by `offset` times its length.
std::vector<Band> TiledBands(float from, float to, float pictureLength, float offset);
/// Cuts bands where a picture of `pixels` passes from one patch to the next.
std::vector<Band> SplitAtPatches(std::span<const Band> bands, float pixels, int patchSide);

/// Cuts convex pieces of a picture down to the part that a style's fill shows.
class FillCutter final {
public:
    FillCutter(const Rect& area, const SpriteStyle& style);

    /// Appends the triangles that are left of the cell where `column` and `row` cross.
    void Cut(const Band& column, const Band& row, Color tint, std::vector<Painter::Vertex>& triangles) const;

private:
    /// The side of the line through `Point` that `Inward` points to.
    struct HalfPlane {
        Vec2 Point{0};
        Vec2 Inward{0};
    };
    using Wedge = std::array<HalfPlane, 2>;

    /// What shows is the union of these; two are needed for more than half a circle.
    std::vector<Wedge> _wedges;
};

} // namespace tarnhold
