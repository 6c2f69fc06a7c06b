#pragma once

#include "game/framework/core/ImmortalSingletonBase.h"
#include "game/kingdom/jobs/Job.h"

namespace tarnhold {

/// Holds the running jobs, marks those whose time is up, and copies them into and out of the saved kingdom.
class JobManager final : public ImmortalSingletonBase<JobManager> {
public:
    static void Describe(Schema<JobManager>& schema);

    /// Every worker after the first saves a fifth of the time.
    static int CountJobLengthByDeployedWorkers(int originalLength, int assignedWorkers);

    /// References to jobs hold only until a job is added or removed; keep the `GUID` instead.
    Job& AddJob(JobIdentifier identifier, JobType type, int lengthInSeconds, int workers);
    /// A job that is not marked ready stays.
    void RemoveReadyJob(const Job& jobToRemove);
    void ClearAllJobs() { _activeJobs.clear(); }

    /// In the order of their starts.
    std::vector<Job>& GetActiveJobs() { return _activeJobs; }
    Job* FindJob(std::string_view guid);
    bool IsActiveJob(JobIdentifier identifier) const;

    void WriteActiveJobsToKingdomData(bool save);
    /// Leaves out the jobs that no building refers to.
    void ReadActiveJobsFromKingdomData();

private:
    void OnCreate() override;
    Routine TickForever();
    void Tick();

    std::vector<Job> _activeJobs;
};

} // namespace tarnhold
