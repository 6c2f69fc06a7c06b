/*
 * Keeps the list of running jobs and ticks about every tenth of a second to mark the expired ones
 * ready. A job enters through `AddJob`, is marked by `Tick`, and can leave through
 * `RemoveReadyJob` only once it carries that mark. The list reaches the saved kingdom when
 * `WriteActiveJobsToKingdomData` copies it there, and `ReadActiveJobsFromKingdomData` replaces
 * whatever is running with the saved jobs.
 */
#include "game/kingdom/jobs/JobManager.h"

#include "game/framework/core/CollectionExtensions.h"
#include "game/framework/save/SaveLoadManager.h"
#include "game/framework/state/StateManager.h"
#include "game/framework/ui/UIMasterController.h"
#include "game/kingdom/KingdomManager.h"
#include "game/kingdom/screen/KingdomController.h"
#include "game/kingdom/screen/KingdomStateManager.h"
#include "game/online/analytics/AnalyticsManager.h"

namespace tarnhold {

namespace {

constexpr float TickSeconds = 0.1f;
constexpr int SharesOfALength = 5;

} // namespace

DESCRIBE(JobManager) {}

void JobManager::OnCreate() {
    if (InitializeSingleton()) StartRoutine(TickForever());
}

int JobManager::CountJobLengthByDeployedWorkers(int originalLength, int assignedWorkers) {
    // Zero workers count as one, so both give the full length.
    const int helpers = std::max(assignedWorkers, 1) - 1;
    // The division drops its remainder before the multiplication: 103 seconds with 3 workers save
    // 2 * 20 = 40 and leave 63. With 7 workers the saving of 120 exceeds the length, and the
    // result stops at 0.
    const int64_t saved = int64_t{helpers} * (originalLength / SharesOfALength);
    return static_cast<int>(std::max<int64_t>(0, originalLength - saved));
}

Job& JobManager::AddJob(JobIdentifier identifier, JobType type, int lengthInSeconds, int workers) {
    Job& job = _activeJobs.emplace_back(identifier, type, lengthInSeconds, workers);
    if (identifier != JobIdentifier::NotInUse) AnalyticsManager::SendAnalyticsJobStarted(job);
    return job;
}

void JobManager::RemoveReadyJob(const Job& jobToRemove) {
    if (!jobToRemove.JobReady) return;
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the reference may point into the list.
    const Job ended = jobToRemove;
    std::erase_if(_activeJobs, [&](const Job& job) { return job.GUID == ended.GUID; });
    AnalyticsManager::SendAnalyticsJobEnded(ended);
}

Job* JobManager::FindJob(std::string_view guid) {
    return FindBy(_activeJobs, guid, &Job::GUID);
}

bool JobManager::IsActiveJob(JobIdentifier identifier) const {
    return FindBy(_activeJobs, identifier, &Job::JobIdentifier) != nullptr;
}

void JobManager::WriteActiveJobsToKingdomData(bool save) {
    std::vector<JobData>& saved = KingdomManager::KingdomData().ActiveJobs;
    // The saved list is rebuilt from nothing, so jobs removed since the last copy vanish from it
    // too.
    saved.clear();
    for (const Job& job : _activeJobs) saved.push_back(job.ToJobData());
    if (save) SaveLoadManager::Instance->Save();
}

void JobManager::ReadActiveJobsFromKingdomData() {
    const KingdomData& kingdom = KingdomManager::KingdomData();
    _activeJobs.clear();
    for (const JobData& saved : kingdom.ActiveJobs)
        if (FindBy(kingdom.Buildings, std::optional(saved.GUID), &BuildingData::ActiveJobGUID))
            _activeJobs.emplace_back(saved);
}

Routine JobManager::TickForever() {
    for (;;) {
        RunGuarded("the job tick", [this] { Tick(); });
        co_await Seconds(TickSeconds);
    }
}

void JobManager::Tick() {
    if (UIMasterController::Instance) UIMasterController::Instance->UpdateUIElementsEverySecond();

    bool someJobIsDone = false;
    bool someTaskIsSettled = false;
    for (auto job = _activeJobs.rbegin(); job != _activeJobs.rend(); ++job) {
        if (!job->JobExpired()) continue;
        // `|=` evaluates its right side even when the flag is already true, so no expired job
        // misses its `SetJobReady`.
        someTaskIsSettled |= job->SetJobReady();
        someJobIsDone = true;
    }
    // Or a restart before the next save would test the task again.
    if (someTaskIsSettled) SaveLoadManager::Instance->Save();
    // The buildings are told after the loop, because a job added or removed during it would
    // invalidate the iterators.
    if (someJobIsDone && KingdomStateManager::Instance && StateManager::Instance->CurrentState == GameState::Kingdom)
        KingdomStateManager::Instance->KingdomController->CheckActiveJobStatusInBuildings();
}

} // namespace tarnhold
