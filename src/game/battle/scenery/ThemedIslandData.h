#pragma once

#include "engine/Scene.h"
#include "game/framework/player/IslandTheme.h"

namespace tarnhold {

enum class CastleDirection : int;

/// The island of one theme for one side of the field.
struct ThemedIsland {
    static void Describe(Schema<ThemedIsland>& schema);

    IslandTheme Theme = IslandTheme::Grass;
    /// `LeftToRight` is the left island.
    CastleDirection Side{};
    Template IslandTemplate;
};

/// All battle islands.
class ThemedIslandData final : public Asset {
public:
    static void Describe(Schema<ThemedIslandData>& schema);

    static const ThemedIslandData& Reference();

    /// Null when there is none.
    const ThemedIsland* Find(IslandTheme theme, CastleDirection side) const;

    std::vector<ThemedIsland> Islands;
};

} // namespace tarnhold
