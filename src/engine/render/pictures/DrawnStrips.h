#pragma once

#include "core/Math.h"
#include "engine/render/pictures/Picture.h"

#include <vector>

namespace tarnhold {

/// Where a picture has anything on it: a few strips, from the top down, each as wide as the rows that it holds need.
/// Each reaches as far past what is drawn as a smooth filter does, so that a sample taken outside all of them finds
/// only clear pixels, and drawing it can be left out. In pixels from the top left; adjacent strips share their edge
/// exactly. Empty for a picture with nothing on it.
std::vector<Rect> DrawnStrips(const Picture& picture);

} // namespace tarnhold
