/*
 * Maps a building's tier to the workers it provides.
 */
#include "game/kingdom/buildings/BuildingEffect.h"

namespace tarnhold {

DESCRIBE(BuildingEffectWorkerIncrease) {}

DESCRIBE(BuildingEffectSpiritLimitIncrease) {}

int BuildingEffectWorkerIncrease::WorkerIncrease(int tier) {
    // Totals, not increments: tier 3 gives 7 in all, and tier 6 gives 0.
    static constexpr std::array WorkersByTier{1, 2, 4, 7, 12, 20};
    return tier >= 0 && tier < std::ssize(WorkersByTier) ? WorkersByTier[static_cast<size_t>(tier)] : 0;
}

} // namespace tarnhold
