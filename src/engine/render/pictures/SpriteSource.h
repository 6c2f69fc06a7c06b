#pragma once

#include "engine/render/Sprite.h"
#include "engine/render/pictures/Rasteriser.h"
#include "engine/render/pictures/SvgSheet.h"

namespace tarnhold {

/// What a `Sprite` stands for. Sheets are read when one of their sprites is first named, and then kept for good.
struct SpriteSource {
    /// Null when there is no such sprite. Throws `DataError` when its sheet is broken.
    static const SpriteSource* Find(std::string_view name);
    static std::vector<const SpriteSource*> All();

    /// Throws `DataError`.
    Picture Draw(const Rasteriser& rasteriser, const Rasteriser::Cutout& cutout) const;

    std::string Name;
    /// Counts up from zero, for tables with a row to each sprite.
    size_t Index = 0;
    Vec2 Size{0};
    Vec2 Pivot{0.5f};
    Sprite::Borders Slice;
    float PixelsPerUnit = 10;
    const SvgSheet* Sheet = nullptr;
    const SvgSheet::Symbol* Symbol = nullptr;
};

} // namespace tarnhold
