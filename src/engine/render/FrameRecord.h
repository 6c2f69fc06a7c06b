#pragma once

#include "core/Math.h"

#include <SDL_rect.h>
#include <SDL_render.h>

#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace tarnhold {

/// What a `Painter` drew in one frame, in order: triangles, each group with its texture and clip rectangle, in the
/// device's pixels from the top left. Comparing two frames tells where the screen changed, so that the rest of it need
/// not be filled again.
class FrameRecord final {
public:
    /// Starts a group of triangles. `clip` is where the device draws; none draws everywhere.
    void Begin(SDL_Texture* texture, std::optional<SDL_Rect> clip);
    void Add(const SDL_Vertex& vertex) { _vertices.push_back(vertex); }
    /// Keeps a texture alive while the record may still be drawn or compared: a texture made later at the same address
    /// would otherwise pass for the same picture.
    void Keep(std::shared_ptr<SDL_Texture> texture) { _kept.push_back(std::move(texture)); }

    bool IsEmpty() const { return _vertices.empty(); }

    /// Sends everything that touches `area` (all of it when none) to the device, with the clip rectangle reduced to it.
    void Replay(SDL_Renderer* device, std::optional<SDL_Rect> area = std::nullopt);

    struct Difference {
        /// Where the pixels may differ, on a screen of the size given: few rectangles, which together cover it. Empty
        /// when the two frames draw the same.
        std::vector<SDL_Rect> Damage;
        /// The longest way, in pixels, that a corner of a picture in both frames moved; pictures smaller than a few
        /// pixels across are left out.
        float Moved = 0;
    };

    static Difference Compare(FrameRecord& before, FrameRecord& after, Vec2i size);

private:
    struct Group {
        SDL_Texture* Texture = nullptr;
        std::optional<SDL_Rect> Clip;
        size_t First = 0;
        size_t End = 0;
        /// Where its pixels lie, clip included; empty when nowhere.
        SDL_Rect Bounds{};
        uint64_t Digest = 0;
    };

    void Seal();
    /// How far `to` has moved from `from`, when both have as many corners.
    float Moved(const Group& from, const FrameRecord& other, const Group& to) const;
    static std::vector<SDL_Rect> Rectangles(const std::vector<char>& damaged, Vec2i tiles, const SDL_Rect& screen);

    std::vector<SDL_Vertex> _vertices;
    std::vector<Group> _groups;
    std::vector<std::shared_ptr<SDL_Texture>> _kept;
    bool _sealed = false;
};

} // namespace tarnhold
