#pragma once

#include "core/Question.h"
#include "game/framework/resources/BuildingType.h"

namespace tarnhold {

/// How far one of the kingdom's buildings has grown, as the progression formulas read it.
struct BuildingLevel {
    /// The kingdom's answer; until the first save has filled its list, a building counts as not built.
    static BuildingLevel Of(BuildingType type) { return InKingdom(type); }

    /// The kingdom answers it from its saved record.
    static Question<BuildingLevel, BuildingType> InKingdom;

    /// 0 for a building that is not built.
    int Tier = 0;
    /// Within the tier.
    int Stars = 0;
};

inline constinit Question<BuildingLevel, BuildingType> BuildingLevel::InKingdom{
    [](BuildingType) { return BuildingLevel{}; }};

} // namespace tarnhold
