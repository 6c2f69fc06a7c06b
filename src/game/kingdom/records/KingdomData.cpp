#include "game/kingdom/records/KingdomData.h"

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

void KingdomData::AddMissingBuildings() {
    for (const BuildingType type : EnumValues<BuildingType>())
        if (!Find(type)) Buildings.emplace_back().BuildingType = type;
}

} // namespace tarnhold
