#pragma once

#include "core/Schema.h"
#include "game/kingdom/jobs/JobIdentifier.h"
#include "game/kingdom/jobs/JobType.h"

namespace tarnhold {

/// The tasks last drawn for one weighted group, less those finished since.
struct JobSettingsGroupData {
    static void Describe(Schema<JobSettingsGroupData>& schema);

    tarnhold::JobType JobType{};
    DateTime StartTime = Clock::Now();
    std::vector<JobIdentifier> JobIdentifiers;
};

} // namespace tarnhold
