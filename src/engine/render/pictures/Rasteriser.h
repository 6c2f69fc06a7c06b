#pragma once

#include "core/Math.h"
#include "engine/render/pictures/Picture.h"

#include <filesystem>
#include <string_view>

namespace tarnhold {

/// Turns SVG into pixels, and keeps the results that were slow to make in a folder for the next run.
class Rasteriser final {
public:
    /// The part to draw of a picture of `Whole` pixels; `Corner` counts from its upper left. Outside it, all is clear.
    struct Cutout {
        Vec2i Whole;
        Vec2i Corner{0};
        Vec2i Size = Whole;
    };

    /// With an empty folder nothing is kept. The cache is an optimisation only: its failures are silent.
    explicit Rasteriser(std::filesystem::path cacheFolder = {});

    /// Stretches the document's viewBox, which measures `box`, over the whole picture. The document is one `<svg>`
    /// element without a width or a height.
    /// Throws std::runtime_error with librsvg's message if the document is refused.
    Picture Draw(std::string_view document, Vec2 box, const Cutout& cutout) const;

private:
    std::filesystem::path _cacheFolder;
};

} // namespace tarnhold
