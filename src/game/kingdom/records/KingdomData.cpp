/*
 * Registers the saved fields of the kingdom's records and puts a loaded list of buildings in
 * order. `Find` searches by type, `AddMissingBuildings` uses it to see which types to append, and
 * `HoldToRanges` clamps the tier and level of each building whose type has settings.
 */
#include "game/kingdom/records/KingdomData.h"

#include "game/kingdom/KingdomDataStore.h"
#include "game/kingdom/buildings/BuildingSettings.h"

#include <algorithm>

namespace tarnhold {

DESCRIBE(BuildingData) {
    FIELDS(BuildingType, Tier, UpgradeLevel, ActiveJobGUID);
}

DESCRIBE(JobData) {
    FIELDS(GUID, JobIdentifier, JobType, JobLengthInSeconds, JobStartTime, AssignedWorkers, Isfailed);
}

DESCRIBE(JobSettingsGroupData) {
    FIELDS(JobType, StartTime, JobIdentifiers);
}

DESCRIBE(KingdomData) {
    FIELDS(Buildings, ActiveJobs, JobSettingsGroups);
}

BuildingData* KingdomData::Find(BuildingType type) {
    const auto entry = std::ranges::find(Buildings, type, &BuildingData::BuildingType);
    return entry == Buildings.end() ? nullptr : &*entry;
}

// Appending can move the vector's entries, so a pointer got from `Find` earlier must not be used
// after this call.
void KingdomData::AddMissingBuildings() {
    for (const BuildingType type : EnumValues<BuildingType>())
        if (!Find(type)) Buildings.emplace_back().BuildingType = type;
}

void KingdomData::HoldToRanges() {
    const std::vector<const BuildingSettings*>& known = KingdomDataStore::Reference().BuildingSettingsDataStore;
    for (BuildingData& building : Buildings) {
        // An unknown type is never looked up: each type's own entry is the first of it.
        const auto type = static_cast<size_t>(building.BuildingType);
        if (type >= known.size()) continue;
        const BuildingSettings& settings = *known[type];
        // With 5 tiers, a saved 9 becomes 4 and a saved -2 becomes 0.
        building.Tier = std::clamp(building.Tier, 0, static_cast<int>(settings.Tiers.size()) - 1);
        // The tier has to be clamped first, as it picks the level limit. The limit is at least 1
        // because `std::clamp` needs a lower bound no greater than the upper: a requirement of 0
        // holds the level to 1.
        const int topLevel = std::max(1, settings.Tier(building.Tier).TierUpgradeLevelRequirement);
        building.UpgradeLevel = std::clamp(building.UpgradeLevel, 1, topLevel);
    }
}

} // namespace tarnhold
