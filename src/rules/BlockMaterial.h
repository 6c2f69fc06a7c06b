#pragma once

#include "core/Enum.h"

namespace tarnhold {

/// What a room block or tower top is made of. The number is 4 * (tier - 1) + family.
NAMED_ENUM(BlockMaterial, None = -1, WoodT1, StoneT1, IronT1, CrystalT1, WoodT2, StoneT2, IronT2, CrystalT2, WoodT3,
           StoneT3, IronT3, CrystalT3, WoodT4, StoneT4, IronT4, CrystalT4, WoodT5, StoneT5, IronT5, CrystalT5);

NAMED_ENUM(MaterialFamily, Wood, Stone, Iron, Crystal);

inline constexpr int MaterialFamilyCount = 4;

/// Neither has an answer for `None`.
constexpr MaterialFamily FamilyOf(BlockMaterial material) {
    return static_cast<MaterialFamily>(static_cast<int>(material) % MaterialFamilyCount);
}
constexpr int TierOf(BlockMaterial material) {
    return static_cast<int>(material) / MaterialFamilyCount + 1;
}

} // namespace tarnhold
