#pragma once

#include "game/kingdom/records/JobData.h"

namespace tarnhold {

class JobSettings;

/// A running upgrade or task, timed by the local clock.
class Job final {
public:
    /// A new job, starting now.
    Job(tarnhold::JobIdentifier identifier, tarnhold::JobType type, int lengthInSeconds, int workers);
    explicit Job(const JobData& saved);

    JobData ToJobData() const;

    bool IsUpgrade() const;
    /// Null for an upgrade.
    const JobSettings* Settings() const { return _settings; }

    /// In seconds, with what the workers save taken off.
    int GetJobLength() const;
    DateTime EndTime() const { return JobStartTime + TimeSpan::FromSeconds(GetJobLength()); }
    /// Negative once the job is overdue.
    int GetRemainingSeconds() const;
    bool JobExpired() const;
    /// Moves the start back.
    void SkipSeconds(int seconds) { JobStartTime = JobStartTime - TimeSpan::FromSeconds(seconds); }
    /// Marks it done, and the first time decides whether a tavern task has failed; true when it has just decided that,
    /// which must then be saved. A task read back as failed stays failed.
    bool SetJobReady();

    std::string GUID;
    tarnhold::JobIdentifier JobIdentifier{};
    tarnhold::JobType JobType{};
    DateTime JobStartTime;
    int AssignedWorkers = 0;
    /// As configured when the job began.
    int UpgradeLengthInSeconds = 0;
    /// Not saved: a job that is read back is marked again.
    bool JobReady = false;
    bool IsFailed = false;

private:
    float ElapsedSeconds() const;

    const JobSettings* _settings = nullptr;
};

} // namespace tarnhold
