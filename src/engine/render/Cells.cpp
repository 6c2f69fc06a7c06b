/*
 * Cuts a rectangle that shows a picture into triangles. `SlicedBands` and `TiledBands` divide one
 * axis into bands, and `SplitAtPatches` cuts these where the picture passes to another patch.
 * Columns and rows are worked out apart and meet only in `FillCutter::Cut`, which clips each cell
 * to the wedges that the constructor prepared.
 */
#include "engine/render/Cells.h"

namespace tarnhold {
namespace {

/// Tiles this small are a mistake, and must not stall the frame.
constexpr float MostTiles = 512;
constexpr float HalfTurn = 180;

/// A cell cut by two lines has at most six corners.
struct Polygon {
    std::array<Painter::Vertex, 8> Corners;
    size_t Count = 0;
};

// Walks the edges of a convex polygon, keeping corners on the inner side and adding one where an
// edge crosses the line. A corner exactly on the line is kept once, since its product of depths is
// 0.
Polygon KeepSide(const Polygon& polygon, Vec2 point, Vec2 inward) {
    Polygon kept;
    // One edge can add two corners, so room for both is checked beforehand.
    for (size_t i = 0; i < polygon.Count && kept.Count + 2 <= kept.Corners.size(); ++i) {
        const Painter::Vertex& a = polygon.Corners[i];
        const Painter::Vertex& b = polygon.Corners[(i + 1) % polygon.Count];
        const float depthA = glm::dot(a.Position - point, inward), depthB = glm::dot(b.Position - point, inward);
        if (depthA >= 0) kept.Corners[kept.Count++] = a;
        if (depthA * depthB < 0) {
            // Depths of 3 and -1 give 0.75, three quarters of the way from `a` to `b`.
            const float t = depthA / (depthA - depthB);
            kept.Corners[kept.Count++] = {Lerp(a.Position, b.Position, t), Lerp(a.At, b.At, t), a.Tint};
        }
    }
    return kept;
}

} // namespace

std::vector<Band> SlicedBands(float from, float to, float low, float high, float pictureLength) {
    // From 0 to 100 with shares of 0.25 and a picture length of 40, the sides are 10 long and the
    // middle runs from 10 to 90, showing 0.25 to 0.75.
    const float middleFrom = from + low * pictureLength, middleTo = to - high * pictureLength;
    std::vector<Band> bands{
        {from, middleFrom, 0, low}, {middleFrom, middleTo, low, 1 - high}, {middleTo, to, 1 - high, 1}};
    // A side with a share of 0 has no length and drops out here.
    std::erase_if(bands, [](const Band& band) { return band.To <= band.From; });
    return bands;
}

// From 0 to 25 with a length of 10 and an offset of 0.25, this counts in tiles from 0.25 to 2.75.
// The bands end at 7.5, 17.5 and 25; the first shows 0.25 to 1, the last 0 to 0.75.
std::vector<Band> TiledBands(float from, float to, float pictureLength, float offset) {
    pictureLength = std::max(pictureLength, (to - from) / MostTiles);
    // `floor` brings negative offsets into range too: -0.25 becomes 0.75.
    const float first = offset - std::floor(offset);
    const float last = first + (to - from) / pictureLength;
    std::vector<Band> bands;
    for (int index = 0; index < CeilToInt(last); ++index) {
        const auto tile = static_cast<float>(index);
        const float begin = std::max(tile, first), end = std::min(tile + 1, last);
        bands.push_back(
            {from + (begin - first) * pictureLength, from + (end - first) * pictureLength, begin - tile, end - tile});
    }
    return bands;
}

std::vector<Band> SplitAtPatches(std::span<const Band> bands, float pixels, int patchSide) {
    // 300 pixels in patches of 128 make about 2.34 patches, so the last index is 2 and the borders
    // lie at about 0.43 and 0.85 of the picture.
    const float patches = pixels / static_cast<float>(patchSide);
    const int lastPatch = CeilToInt(patches) - 1;
    std::vector<Band> pieces;
    for (Band rest : bands) {
        // The clamp matters for a band that starts at the picture's very end, where the index
        // would be one too high.
        rest.Patch = std::clamp(FloorToInt(rest.PictureFrom * patches), 0, lastPatch);
        for (; rest.Patch < lastPatch; ++rest.Patch) {
            const float border = static_cast<float>(rest.Patch + 1) / patches;
            if (rest.PictureTo <= border) break;
            const float at = Lerp(rest.From, rest.To, InverseLerp(rest.PictureFrom, rest.PictureTo, border));
            pieces.push_back({rest.From, at, rest.PictureFrom, border, rest.Patch});
            rest.From = at;
            rest.PictureFrom = border;
        }
        pieces.push_back(rest);
    }
    return pieces;
}

FillCutter::FillCutter(const Rect& area, const SpriteStyle& style) {
    const float amount = Clamp01(style.FillAmount);
    if (amount == 1) {
        // A wedge whose sides have no direction, which `Cut` takes as no limit.
        _wedges.emplace_back();
        return;
    }
    const Vec2 fromMin = area.Min + area.Size() * amount, fromMax = area.Max - area.Size() * amount;
    switch (style.Fill) {
    // With an area from 0 to 100 and an amount of 0.25, the line lies at 25 and the part left of
    // it stays.
    case FillMethod::LeftToRight: _wedges.push_back({HalfPlane{fromMin, {-1, 0}}}); return;
    case FillMethod::RightToLeft: _wedges.push_back({HalfPlane{fromMax, {1, 0}}}); return;
    case FillMethod::BottomToTop: _wedges.push_back({HalfPlane{fromMin, {0, -1}}}); return;
    case FillMethod::TopToBottom: _wedges.push_back({HalfPlane{fromMax, {0, 1}}}); return;
    case FillMethod::Clockwise:
    case FillMethod::CounterClockwise: break;
    }

    const float sweep = amount * 2 * HalfTurn;
    // A clockwise fill covers the same sector as a counter-clockwise one that starts `sweep`
    // earlier.
    const float start = style.Fill == FillMethod::Clockwise ? style.FillStart - sweep : style.FillStart;
    const auto addWedge = [&](float from, float to) {
        _wedges.push_back(
            {HalfPlane{area.Centre(), Rotated({0, 1}, from)}, HalfPlane{area.Centre(), Rotated({0, -1}, to)}});
    };
    // Two half planes can enclose at most half a circle, so the sweep is always halved: 270
    // degrees become two wedges of 135.
    addWedge(start, start + sweep / 2);
    addWedge(start + sweep / 2, start + sweep);
}

void FillCutter::Cut(const Band& column, const Band& row, Color tint, std::vector<Painter::Vertex>& triangles) const {
    const Polygon cell{{{{{column.From, row.From}, {column.PictureFrom, row.PictureFrom}, tint},
                         {{column.To, row.From}, {column.PictureTo, row.PictureFrom}, tint},
                         {{column.To, row.To}, {column.PictureTo, row.PictureTo}, tint},
                         {{column.From, row.To}, {column.PictureFrom, row.PictureTo}, tint}}},
                       4};
    for (const Wedge& wedge : _wedges) {
        // Each wedge starts from the whole cell. The two wedges share only their border, so
        // blended pieces do not cover each other.
        Polygon piece = cell;
        for (const HalfPlane& side : wedge)
            if (side.Inward != Vec2(0)) piece = KeepSide(piece, side.Point, side.Inward);
        // A fan from the first corner suffices for a convex piece: four corners give two
        // triangles, and fewer than three give none.
        for (size_t i = 2; i < piece.Count; ++i)
            triangles.insert(triangles.end(), {piece.Corners[0], piece.Corners[i - 1], piece.Corners[i]});
    }
}

} // namespace tarnhold
