#include "engine/render/Painter.h"

#include "engine/render/Cells.h"
#include "engine/render/FrameRecord.h"
#include "engine/render/pictures/Atlas.h"
#include "engine/render/pictures/DeviceTexture.h"

namespace tarnhold {
namespace {

/// A slope of less than this passes for none.
constexpr float LevelTolerance = 0.002f;

bool IsAligned(const Affine& mapping) {
    return std::abs(mapping.X.y) < LevelTolerance * std::abs(mapping.X.x) &&
           std::abs(mapping.Y.x) < LevelTolerance * std::abs(mapping.Y.y);
}

/// Also refuses what is not a number.
bool IsVisible(const Rect& area, const Affine& toScreen, const Rect& clip) {
    const Rect bounds = toScreen.Bounds(area);
    return !area.IsEmpty() && IsFinite(bounds.Size()) && bounds.Overlaps(clip);
}

Affine Flipped(const Affine& toScreen, const Rect& area, const SpriteStyle& style) {
    if (!style.FlipX && !style.FlipY) return toScreen;
    const Vec2 sign(style.FlipX ? -1 : 1, style.FlipY ? -1 : 1);
    return toScreen * Affine{{sign.x, 0}, {0, sign.y}, area.Centre() * (Vec2(1) - sign)};
}

/// The bias makes two edges that both lie on a half round the same way.
float NearestPixel(float coordinate) {
    return std::floor(coordinate + 0.501f);
}

/// Keeps the filter from reaching past the picture's edge, which would show as a seam between neighbours. A band that
/// is snapped to pixels needs that only so far as it is magnified.
void FitToPixels(Band& band, float scale, float origin, float texels, bool snap) {
    float inset = 0.5f;
    if (snap) {
        band.From = (NearestPixel(band.From * scale + origin) - origin) / scale;
        band.To = (NearestPixel(band.To * scale + origin) - origin) / scale;
        const float pixels = std::max(1.0f, std::abs((band.To - band.From) * scale));
        inset *= Clamp01(1 - (band.PictureTo - band.PictureFrom) * texels / pixels);
    }
    band.PictureFrom = Clamp(band.PictureFrom, inset / texels, 1 - inset / texels);
    band.PictureTo = Clamp(band.PictureTo, inset / texels, 1 - inset / texels);
}

/// Takes in half of the atlas's clear rim, which smooths a slanting edge.
void Feather(Band& band, float texels) {
    const float rim = 0.5f / texels, reach = (band.To - band.From) * rim;
    band = {band.From - reach, band.To + reach, -rim, 1 + rim};
}

/// Narrows a band to the part of it that shows the picture between `from` and `to`; false when nothing is left. The
/// same edge of the picture always comes out at the same place, so that two strips that share it meet exactly.
bool Narrow(Band& band, float from, float to) {
    const Band whole = band;
    if (whole.PictureTo == whole.PictureFrom) return true;
    const auto place = [&](float picture) {
        return whole.From +
               (picture - whole.PictureFrom) / (whole.PictureTo - whole.PictureFrom) * (whole.To - whole.From);
    };
    const bool rising = whole.PictureFrom < whole.PictureTo;
    const float low = rising ? whole.PictureFrom : whole.PictureTo, high = rising ? whole.PictureTo : whole.PictureFrom;
    if (to <= low || from >= high) return false;
    float& lowPicture = rising ? band.PictureFrom : band.PictureTo;
    float& lowPlace = rising ? band.From : band.To;
    float& highPicture = rising ? band.PictureTo : band.PictureFrom;
    float& highPlace = rising ? band.To : band.From;
    if (from > low) {
        lowPlace = place(from);
        lowPicture = from;
    }
    if (to < high) {
        highPlace = place(to);
        highPicture = to;
    }
    return true;
}

/// Calls `draw` with the pieces of a cell that show something of its picture: one for each of the picture's strips on
/// a level mapping, where their shared edges meet exactly, else one around them all. A turned cell with `neighbours`
/// is drawn whole: its edge, narrowed on one side of a shared one and not on the other, would end partway along its
/// neighbour's, and rounding lets a pixel on such a slanting edge fall between the two or into both.
template <typename Draw>
void ForEachDrawnPiece(const AtlasRegion& region, const Band& column, const Band& row, const Affine& toScreen,
                       bool neighbours, Draw&& draw) {
    const bool level = toScreen.X.y == 0 && toScreen.Y.x == 0;
    if (region.Drawn.empty() || (!level && neighbours)) return draw(column, row);
    const auto piece = [&](const Rect& drawn) {
        Band x = column, y = row;
        if (Narrow(x, drawn.Min.x, drawn.Max.x) && Narrow(y, drawn.Min.y, drawn.Max.y)) draw(x, y);
    };
    if (level) {
        for (const Rect& drawn : region.Drawn) piece(drawn);
        return;
    }
    Rect around = region.Drawn.front();
    for (const Rect& drawn : region.Drawn) around = {glm::min(around.Min, drawn.Min), glm::max(around.Max, drawn.Max)};
    piece(around);
}

SDL_Color Premultiplied(Color tint, float opacity, bool additive) {
    const float alpha = Clamp01(tint.A * opacity) * 255;
    const auto channel = [alpha](float value) { return static_cast<Uint8>(std::lrint(Clamp01(value) * alpha)); };
    return {channel(tint.R), channel(tint.G), channel(tint.B), channel(additive ? 0 : 1)};
}

} // namespace

/// A picture laid out in cells, one where each column crosses each row.
struct Painter::CellGrid {
    Atlas::Raster& Raster;
    std::span<const Band> Columns;
    std::span<const Band> Rows;
};

/// Writes what is drawn into the frame's record, one group to a picture.
struct Painter::Batch {
    FrameRecord& Record;
    float Height;
    std::optional<SDL_Rect> Clip;

    void Use(SDL_Texture* texture) { Record.Begin(texture, Clip); }

    SDL_Vertex VertexAt(Vec2 screen, Vec2 at, const AtlasRegion& region, SDL_Color color) const {
        const SDL_FPoint uv{region.Corner.x + at.x * region.Extent.x, region.Corner.y + at.y * region.Extent.y};
        return {{screen.x, Height - screen.y}, color, {Clamp01(uv.x), Clamp01(uv.y)}};
    }

    /// Leaves out what would be drawn only where the picture is clear.
    void AddQuad(const AtlasRegion& region, const Band& x, const Band& y, const Affine& toScreen, SDL_Color color) {
        Use(region.Texture);
        ForEachDrawnPiece(region, x, y, toScreen, false,
                          [&](const Band& column, const Band& row) { AddPiece(region, column, row, toScreen, color); });
    }

    void AddPiece(const AtlasRegion& region, const Band& x, const Band& y, const Affine& toScreen, SDL_Color color) {
        const SDL_Vertex a = VertexAt(toScreen.Apply({x.From, y.From}), {x.PictureFrom, y.PictureFrom}, region, color);
        const SDL_Vertex b = VertexAt(toScreen.Apply({x.To, y.From}), {x.PictureTo, y.PictureFrom}, region, color);
        const SDL_Vertex c = VertexAt(toScreen.Apply({x.To, y.To}), {x.PictureTo, y.PictureTo}, region, color);
        const SDL_Vertex d = VertexAt(toScreen.Apply({x.From, y.To}), {x.PictureFrom, y.PictureTo}, region, color);
        for (const SDL_Vertex& vertex : {a, b, c, a, c, d}) Record.Add(vertex);
    }
};

Painter::Painter(std::shared_ptr<SDL_Renderer> device, Atlas& atlas, Vec2i size, FrameRecord& record)
    : _device(std::move(device)), _atlas(atlas), _size(size), _clips{Rect{{0, 0}, _size}},
      _batch(std::make_unique<Batch>(Batch{record, _size.y})) {}

Painter::~Painter() = default;

void Painter::DrawSprite(Sprite sprite, const Rect& area, const Affine& toScreen, const SpriteStyle& style) {
    if (!sprite || style.Tint.A * Opacity <= 0 || style.FillAmount <= 0 || !IsVisible(area, toScreen, Clip())) return;
    const bool framed = style.Sliced && sprite.Slice() != Sprite::Borders();
    if (framed || style.Tiled || style.FillAmount < 1)
        DrawInCells(sprite, area, Flipped(toScreen, area, style), style);
    else
        DrawStretched(sprite, area, Flipped(toScreen, area, style), style);
}

void Painter::DrawStretched(Sprite sprite, const Rect& area, const Affine& toScreen, const SpriteStyle& style) {
    Vec2 pixels = toScreen.Stretch() * area.Size();
    if (style.MostPixels > 0) pixels *= std::min(1.0f, style.MostPixels / std::max(pixels.x, pixels.y));
    Atlas::Raster& raster = _atlas.RasterOf(*sprite.Source(), pixels / sprite.Size(), style.Look);
    Band x{area.Min.x, area.Max.x}, y{area.Min.y, area.Max.y};
    if (IsAligned(toScreen)) {
        FitToPixels(x, toScreen.X.x, toScreen.Origin.x, raster.Pixels.x, style.SnapToPixels);
        FitToPixels(y, toScreen.Y.y, toScreen.Origin.y, raster.Pixels.y, style.SnapToPixels);
    } else {
        Feather(x, raster.Pixels.x);
        Feather(y, raster.Pixels.y);
    }
    if (!raster.IsOnePatch())
        DrawGrid({raster, {&x, 1}, {&y, 1}}, area, toScreen, style);
    else if (const AtlasRegion* region = _atlas.PatchOf(raster))
        _batch->AddQuad(*region, x, y, toScreen, Premultiplied(style.Tint, Opacity, style.Additive));
}

void Painter::DrawInCells(Sprite sprite, const Rect& area, const Affine& toScreen, const SpriteStyle& style) {
    const Vec2 art = sprite.Size();
    const Sprite::Borders frame = style.Sliced ? sprite.Slice() : Sprite::Borders();
    Vec2 artScale(style.ArtScale);
    std::vector<Band> columns, rows;
    if (style.Tiled) {
        columns = TiledBands(area.Min.x, area.Max.x, art.x * artScale.x, style.TileOffset.x);
        rows = TiledBands(area.Min.y, area.Max.y, art.y * artScale.y, style.TileOffset.y);
    } else {
        // A frame that does not fit shrinks as a whole, so that its corners stay round.
        const Vec2 sides(frame.Left + frame.Right, frame.Bottom + frame.Top);
        const Vec2 room = area.Size() / sides;
        artScale = Vec2(std::min({style.ArtScale, room.x, room.y}));
        for (const int axis : {0, 1})
            if (sides[axis] == 0) artScale[axis] = area.Size()[axis] / art[axis];
        columns = SlicedBands(area.Min.x, area.Max.x, frame.Left / art.x, frame.Right / art.x, art.x * artScale.x);
        rows = SlicedBands(area.Min.y, area.Max.y, frame.Bottom / art.y, frame.Top / art.y, art.y * artScale.y);
    }

    Atlas::Raster& raster = _atlas.RasterOf(*sprite.Source(), toScreen.Stretch() * artScale, style.Look);
    const bool snap = style.SnapToPixels && IsAligned(toScreen);
    for (Band& column : columns) FitToPixels(column, toScreen.X.x, toScreen.Origin.x, raster.Pixels.x, snap);
    for (Band& row : rows) FitToPixels(row, toScreen.Y.y, toScreen.Origin.y, raster.Pixels.y, snap);
    DrawGrid({raster, columns, rows}, area, toScreen, style);
}

void Painter::DrawGrid(const CellGrid& grid, const Rect& area, const Affine& toScreen, const SpriteStyle& style) {
    const std::vector<Band> columns = SplitAtPatches(grid.Columns, grid.Raster.Pixels.x, grid.Raster.PatchSide);
    const FillCutter cutter(area, style);
    std::vector<Vertex> triangles;
    for (const Band& row : SplitAtPatches(grid.Rows, grid.Raster.Pixels.y, grid.Raster.PatchSide)) {
        for (const Band& column : columns) {
            if (!IsVisible({{column.From, row.From}, {column.To, row.To}}, toScreen, Clip())) continue;
            const AtlasRegion* region = _atlas.PatchOf(grid.Raster, {column.Patch, row.Patch});
            if (!region) continue;
            triangles.clear();
            ForEachDrawnPiece(*region, column, row, toScreen, true,
                              [&](const Band& x, const Band& y) { cutter.Cut(x, y, style.Tint, triangles); });
            DrawTriangles(*region, triangles, toScreen, style.Additive);
        }
    }
}

void Painter::DrawTexture(const Texture& texture, const Rect& area, const Affine& toScreen, Color tint,
                          bool snapToPixels) {
    if (!texture || tint.A * Opacity <= 0 || !IsVisible(area, toScreen, Clip())) return;
    Affine placed = toScreen;
    if (snapToPixels && IsAligned(toScreen)) {
        const Vec2 corner = toScreen.Apply(area.Min);
        placed.Origin += Vec2(NearestPixel(corner.x), NearestPixel(corner.y)) - corner;
    }
    _batch->AddQuad(RegionOf(texture), {area.Min.x, area.Max.x}, {area.Min.y, area.Max.y}, placed,
                    Premultiplied(tint, Opacity, false));
}

void Painter::FillRect(const Rect& area, const Affine& toScreen, Color color) {
    if (color.A * Opacity <= 0 || !IsVisible(area, toScreen, Clip())) return;
    _batch->AddQuad({}, {area.Min.x, area.Max.x}, {area.Min.y, area.Max.y}, toScreen,
                    Premultiplied(color, Opacity, false));
}

void Painter::DrawMesh(Sprite sprite, float pixelsPerArtPixel, std::span<const Vertex> triangles,
                       const Affine& toScreen, bool additive) {
    if (triangles.empty() || !std::isfinite(pixelsPerArtPixel)) return;
    if (!sprite) return DrawTriangles({}, triangles, toScreen, additive);

    const float scale = std::min(pixelsPerArtPixel, Atlas::OnePatchScale(*sprite.Source()));
    Atlas::Raster& raster = _atlas.RasterOf(*sprite.Source(), Vec2(scale), SpriteLook::Normal);
    const AtlasRegion* region = _atlas.PatchOf(raster);
    if (!region) return;
    const Vec2 texel = region->Extent / raster.Pixels;
    DrawTriangles({region->Texture, region->Corner + texel * 0.5f, region->Extent - texel}, triangles, toScreen,
                  additive);
}

void Painter::DrawMesh(const Texture& texture, std::span<const Vertex> triangles, const Affine& toScreen) {
    if (texture) DrawTriangles(RegionOf(texture), triangles, toScreen, false);
}

void Painter::DrawTriangles(const AtlasRegion& region, std::span<const Vertex> triangles, const Affine& toScreen,
                            bool additive) {
    if (Clip().IsEmpty()) return;
    _batch->Use(region.Texture);
    for (const Vertex& vertex : triangles.first(triangles.size() / 3 * 3))
        _batch->Record.Add(_batch->VertexAt(toScreen.Apply(vertex.Position), vertex.At, region,
                                            Premultiplied(vertex.Tint, Opacity, additive)));
}

AtlasRegion Painter::RegionOf(const Texture& texture) {
    std::shared_ptr<SDL_Texture> uploaded = texture.UploadedTo(_device);
    SDL_Texture* raw = uploaded.get();
    _batch->Record.Keep(std::move(uploaded));
    return {.Texture = raw};
}

void Painter::PushClip(const Rect& screenArea) {
    _clips.push_back(Clip().Intersection(screenArea));
    ApplyClip();
}

void Painter::PopClip() {
    if (_clips.size() > 1) _clips.pop_back();
    ApplyClip();
}

void Painter::ApplyClip() {
    const Rect& clip = Clip();
    const int left = RoundToInt(clip.Min.x), top = RoundToInt(_size.y - clip.Max.y);
    const SDL_Rect area{left, top, RoundToInt(clip.Max.x) - left, RoundToInt(_size.y - clip.Min.y) - top};
    _batch->Clip = clip == _clips.front() || clip.IsEmpty() ? std::nullopt : std::optional(area);
}

} // namespace tarnhold
