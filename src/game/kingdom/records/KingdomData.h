#pragma once

#include "game/kingdom/records/BuildingData.h"
#include "game/kingdom/records/JobData.h"
#include "game/kingdom/records/JobSettingsGroupData.h"

namespace tarnhold {

/// The save section "KINGDOM". A load or a cloud copy replaces it, so fetch it at each use.
struct KingdomData {
    static void Describe(Schema<KingdomData>& schema);

    /// The first entry of that type, or null.
    BuildingData* Find(BuildingType type);
    /// Appends an unbuilt entry for every type that has none, in the order of the types.
    void AddMissingBuildings();
    /// Brings tiers and levels that only a damaged save can hold back to those that the buildings' settings know, so
    /// that every building still shows and its prices stay within range.
    void HoldToRanges();

    /// Only ever appended to; from the first save on, entry i is the building of type i.
    std::vector<BuildingData> Buildings;
    /// As of the last save. `JobManager` has the live ones.
    std::vector<JobData> ActiveJobs;
    std::vector<JobSettingsGroupData> JobSettingsGroups;
};

} // namespace tarnhold
