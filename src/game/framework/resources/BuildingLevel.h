#pragma once

#include "core/Event.h"
#include "game/framework/resources/BuildingType.h"

namespace tarnhold {

/// How far one of the kingdom's buildings has grown, as the progression formulas read it.
struct BuildingLevel {
    /// The kingdom's answer; until the first save has filled its list, a building counts as not built.
    static BuildingLevel Of(BuildingType type) {
        BuildingLevel level;
        OnAsked(type, level);
        return level;
    }

    /// The kingdom answers it from its saved record.
    static inline constinit Event<BuildingType, BuildingLevel&> OnAsked;

    /// 0 for a building that is not built.
    int Tier = 0;
    /// Within the tier.
    int Stars = 0;
};

} // namespace tarnhold
