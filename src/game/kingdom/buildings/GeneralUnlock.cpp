/*
 * Answers whether an unlock is owned by asking its requirements asset, which here passes as soon
 * as one building in the kingdom data has the wanted type and a sufficient tier.
 */
#include "game/kingdom/buildings/GeneralUnlock.h"

#include "game/kingdom/KingdomManager.h"

namespace tarnhold {

DESCRIBE(UnlockRequirementsBuilding) {
    FIELDS(_buildingTypeToTest, _requiredTier);
}

bool UnlockRequirementsBuilding::TestBuildingRequirements(BuildingType type, int requiredTier) {
    return std::ranges::any_of(KingdomManager::KingdomData().Buildings, [&](const BuildingData& building) {
        return building.BuildingType == type && building.Tier >= requiredTier;
    });
}

DESCRIBE(GeneralUnlock) {
    FIELDS(Unlock, Requirements);
}

void GeneralUnlock::OnLoaded() {
    // `TestRequirements` dereferences this pointer unchecked, so a missing one has to stop the
    // load.
    if (!Requirements) throw std::runtime_error("an unlock needs its requirements");
}

} // namespace tarnhold
