#pragma once

#include "core/Schema.h"
#include "game/kingdom/jobs/JobIdentifier.h"
#include "game/kingdom/jobs/JobType.h"

namespace tarnhold {

/// One running job as it is saved.
struct JobData {
    static void Describe(Schema<JobData>& schema);

    std::string GUID;
    tarnhold::JobIdentifier JobIdentifier{};
    tarnhold::JobType JobType{};
    int JobLengthInSeconds = 0;
    /// "yyyy-MM-ddTHH:mm:ss" on the local clock.
    std::string JobStartTime;
    int AssignedWorkers = 0;
    /// Spelt as the saves spell it.
    bool Isfailed = false;
};

} // namespace tarnhold
