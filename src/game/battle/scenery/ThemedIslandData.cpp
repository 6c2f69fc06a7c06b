/*
 * Describes the island table, held by the configuration preset, and searches it by theme and side.
 */
#include "game/battle/scenery/ThemedIslandData.h"

#include "game/framework/config/ConfigurationPreset.h"
#include "rules/CastleDirection.h"

namespace tarnhold {

DESCRIBE(ThemedIsland) {
    FIELDS(Theme, Side, IslandTemplate);
}

DESCRIBE(ThemedIslandData) {
    FIELDS(Islands);
}

const ThemedIslandData& ThemedIslandData::Reference() {
    return *ConfigurationPreset::Reference().ThemedIslandData;
}

// Both keys must match, and the first such entry wins. The result points into `Islands` and does
// not outlive a change to it.
const ThemedIsland* ThemedIslandData::Find(IslandTheme theme, CastleDirection side) const {
    for (const ThemedIsland& island : Islands)
        if (island.Theme == theme && island.Side == side) return &island;
    return nullptr;
}

} // namespace tarnhold
