#pragma once

#include "engine/render/Affine.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteStyle.h"
#include "engine/render/Texture.h"

#include <span>

namespace tarnhold {

class Atlas;
struct AtlasRegion;
class FrameRecord;

/// Draws onto the screen or a capture, back to front, into a record that the `Renderer` sends to the device in few
/// calls. The `Renderer` makes one for each frame. Screen coordinates are pixels from the lower left corner; `toScreen`
/// leads there from the space that the other arguments are in. Whatever lies outside the clip rectangle costs next to
/// nothing.
class Painter final {
public:
    struct Vertex {
        Vec2 Position{0};
        /// The point of the picture: 0..1 from its lower left corner.
        Vec2 At{0};
        Color Tint;
    };

    Painter(std::shared_ptr<SDL_Renderer> device, Atlas& atlas, Vec2i size, FrameRecord& record);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    /// The size of what is being drawn on.
    Vec2 Size() const { return _size; }

    /// Lays the sprite into `area`. It is rasterised for the size at which it appears.
    void DrawSprite(Sprite sprite, const Rect& area, const Affine& toScreen, const SpriteStyle& style = {});
    /// Stretches the texture over `area`. `snapToPixels` moves an unrotated one onto the pixel grid, as text needs.
    void DrawTexture(const Texture& texture, const Rect& area, const Affine& toScreen, Color tint = {},
                     bool snapToPixels = true);
    void FillRect(const Rect& area, const Affine& toScreen, Color color);

    /// Triangles, three vertices each. The sprite is rasterised for `pixelsPerArtPixel`; an empty one paints flat.
    void DrawMesh(Sprite sprite, float pixelsPerArtPixel, std::span<const Vertex> triangles, const Affine& toScreen,
                  bool additive = false);
    void DrawMesh(const Texture& texture, std::span<const Vertex> triangles, const Affine& toScreen);

    /// Until the matching `PopClip`, draws only inside both `screenArea` and the clip rectangle so far.
    void PushClip(const Rect& screenArea);
    void PopClip();
    const Rect& Clip() const { return _clips.back(); }

    /// Multiplies the alpha of everything drawn from now on. Put the old value back afterwards.
    float Opacity = 1;

private:
    struct Batch;
    struct CellGrid;

    void DrawStretched(Sprite sprite, const Rect& area, const Affine& toScreen, const SpriteStyle& style);
    void DrawInCells(Sprite sprite, const Rect& area, const Affine& toScreen, const SpriteStyle& style);
    void DrawGrid(const CellGrid& grid, const Rect& area, const Affine& toScreen, const SpriteStyle& style);
    void DrawTriangles(const AtlasRegion& region, std::span<const Vertex> triangles, const Affine& toScreen,
                       bool additive);
    AtlasRegion RegionOf(const Texture& texture);
    void ApplyClip();

    std::shared_ptr<SDL_Renderer> _device;
    Atlas& _atlas;
    Vec2 _size;
    std::vector<Rect> _clips;
    std::unique_ptr<Batch> _batch;
};

} // namespace tarnhold
