/*
 * Times a job from its start and length, and converts it to and from its saved record. Remaining
 * time and expiry are worked out from the clock at each call, so no countdown has to be updated.
 * SetJobReady ends the job and, for tavern tasks, rolls once for failure.
 */
#include "game/kingdom/jobs/Job.h"

#include "game/framework/core/Utility.h"
#include "game/kingdom/KingdomDataStore.h"
#include "game/kingdom/jobs/JobManager.h"
#include "game/kingdom/jobs/JobSettings.h"

namespace tarnhold {

namespace {

const JobSettings* SettingsOf(JobType type, JobIdentifier identifier) {
    return identifier == JobIdentifier::NotInUse ? nullptr
                                                 : KingdomDataStore::Reference().GetJobSettings(type, identifier);
}

/// Whole seconds, and no zone.
std::string ToSortableText(DateTime time) {
    // The remainder is the part below a second: 12.7 seconds past becomes 12.
    return DateTime{time.Ticks - time.Ticks % TimeSpan::TicksPerSecond, DateTimeKind::Unspecified}.ToString();
}

} // namespace

Job::Job(tarnhold::JobIdentifier identifier, tarnhold::JobType type, int lengthInSeconds, int workers)
    : GUID(Utility::NewGuid()), JobIdentifier(identifier), JobType(type), JobStartTime(Clock::Now()),
      AssignedWorkers(workers), UpgradeLengthInSeconds(lengthInSeconds), _settings(SettingsOf(type, identifier)) {
    Log::Info("Job is created as new");
}

// The settings are looked up from the members, which works because those are declared before
// _settings and so are set first.
Job::Job(const JobData& saved)
    : GUID(saved.GUID), JobIdentifier(saved.JobIdentifier), JobType(saved.JobType),
      JobStartTime(Utility::ToDateTimeOrMinValue(saved.JobStartTime)), AssignedWorkers(saved.AssignedWorkers),
      UpgradeLengthInSeconds(saved.JobLengthInSeconds), IsFailed(saved.Isfailed),
      _settings(SettingsOf(JobType, JobIdentifier)) {
    // The saved text carries no zone, so the time is marked as local again.
    JobStartTime.Kind = DateTimeKind::Local;
    Log::Info("job is constructed by JobData");
}

JobData Job::ToJobData() const {
    return {GUID,    JobIdentifier, JobType, UpgradeLengthInSeconds, ToSortableText(JobStartTime), AssignedWorkers,
            IsFailed};
}

bool Job::IsUpgrade() const {
    return JobType == JobType::BuildingTierUpgrade || JobType == JobType::BuildingSubTierUpgrade;
}

int Job::GetJobLength() const {
    // These jobs keep the length stored at their start. Normal tasks take theirs from the current
    // settings, so retuning those also changes tasks already running.
    if (!_settings || IsUpgrade() || _settings->JobReward.JobRewardMode != JobRewardMode::Normal)
        return UpgradeLengthInSeconds;
    return JobManager::CountJobLengthByDeployedWorkers(_settings->LengthInSeconds, AssignedWorkers);
}

float Job::ElapsedSeconds() const {
    return static_cast<float>((Clock::Now() - JobStartTime).TotalSeconds());
}

int Job::GetRemainingSeconds() const {
    // The fraction is cut off, so half a second overdue still reads 0; JobExpired tells the two
    // apart.
    return TruncateToInt(static_cast<float>(GetJobLength()) - ElapsedSeconds());
}

bool Job::JobExpired() const {
    return ElapsedSeconds() > static_cast<float>(GetJobLength());
}

bool Job::SetJobReady() {
    // The job is marked ready even where false is returned, and a second call cannot roll again.
    if (std::exchange(JobReady, true) || IsFailed) return false;
    if (!_settings || _settings->JobReward.JobRewardMode != JobRewardMode::Tavern) return false;
    // The roll goes from 1 to 99, so a chance of 99 never fails.
    const std::optional<int> chance = _settings->JobReward.ProbabilityFor(AssignedWorkers);
    if (!chance) return false;
    // With a chance of 70, rolls of 1 to 70 succeed and 71 to 99 fail.
    IsFailed = *chance < Random::Rules().Int(1, 100);
    return true;
}

} // namespace tarnhold
