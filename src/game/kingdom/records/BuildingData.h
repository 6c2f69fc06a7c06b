#pragma once

#include "core/Schema.h"
#include "game/framework/resources/BuildingType.h"

namespace tarnhold {

/// One building as it is saved.
struct BuildingData {
    static void Describe(Schema<BuildingData>& schema);

    tarnhold::BuildingType BuildingType{};
    /// 0 until it is built.
    int Tier = 0;
    /// The stars within the tier.
    int UpgradeLevel = 1;
    /// Empty after a job has ended; none on a building that never had one.
    std::optional<std::string> ActiveJobGUID;
};

} // namespace tarnhold
