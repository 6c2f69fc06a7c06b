#include "game/kingdom/buildings/GeneralUnlock.h"

#include "game/kingdom/KingdomManager.h"

namespace tarnhold {

DESCRIBE(UnlockRequirementsBuilding) {
    FIELDS(_buildingTypeToTest, _requiredTier);
}

bool UnlockRequirementsBuilding::RequirementsMet() const {
    return std::ranges::any_of(KingdomManager::KingdomData().Buildings, [this](const BuildingData& building) {
        return building.BuildingType == _buildingTypeToTest && building.Tier >= _requiredTier;
    });
}

DESCRIBE(GeneralUnlock) {
    FIELDS(Unlock, Requirements);
}

void GeneralUnlock::OnLoaded() {
    if (!Requirements) throw std::runtime_error("an unlock needs its requirements");
}

} // namespace tarnhold
