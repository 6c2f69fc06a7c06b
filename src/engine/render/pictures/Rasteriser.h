#pragma once

#include "engine/render/pictures/Picture.h"

#include <filesystem>
#include <string_view>

namespace tarnhold {

/// Turns SVG into pixels, and keeps the results that were slow to make in a folder for the next run.
class Rasteriser final {
public:
    /// With an empty folder nothing is kept. The cache is an optimisation only: its failures are silent.
    explicit Rasteriser(std::filesystem::path cacheFolder = {});

    /// Stretches the document's viewBox, which measures `boxWidth` by `boxHeight`, over the whole picture.
    /// Throws std::runtime_error with librsvg's message if the document is refused.
    Picture Draw(std::string_view document, float boxWidth, float boxHeight, int width, int height) const;

private:
    std::filesystem::path _cacheFolder;
};

} // namespace tarnhold
