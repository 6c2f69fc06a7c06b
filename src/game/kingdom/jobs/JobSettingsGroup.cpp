/*
 * Works out which tasks a group offers, and keeps a weighted group's draw in the kingdom data
 * under its `JobType`. For such a group `GetJobSettings` goes to `FromData`, which reuses the
 * saved draw until its time is up and then stores a new one from `GetWeightedSettings`. `Remove`
 * edits the same draw, so a task taken off stays off until the next one.
 */
#include "game/kingdom/jobs/JobSettingsGroup.h"

#include "game/framework/core/CollectionExtensions.h"
#include "game/framework/save/SaveLoadManager.h"
#include "game/kingdom/KingdomManager.h"
#include "game/kingdom/jobs/JobManager.h"
#include "game/kingdom/jobs/JobSettings.h"

namespace tarnhold {

DESCRIBE(JobSettingsGroup) {
    FIELDS(JobType, JobMode, JobTimer, JobCount, JobSettings);
}

const JobSettings* JobSettingsGroup::GetJobSettings(JobIdentifier identifier) const {
    const auto* task = FindBy(JobSettings, identifier, &JobSettings::JobIdentifier);
    return task ? *task : nullptr;
}

std::vector<const JobSettings*> JobSettingsGroup::GetJobSettings() const {
    switch (JobMode) {
    case JobMode::Normal: return JobSettings;
    case JobMode::Weighted: return FromData();
    case JobMode::None: break;
    }
    return {};
}

bool JobSettingsGroup::Remove(JobIdentifier identifier) const {
    JobSettingsGroupData* draw = SavedDraw();
    if (!draw) return false;
    const auto entry = std::ranges::find(draw->JobIdentifiers, identifier);
    if (entry == draw->JobIdentifiers.end()) return false;
    // This changes the kingdom data without saving it, unlike a new draw in `FromData`.
    draw->JobIdentifiers.erase(entry);
    return true;
}

JobSettingsGroupData* JobSettingsGroup::SavedDraw() const {
    return FindBy(KingdomManager::KingdomData().JobSettingsGroups, JobType, &JobSettingsGroupData::JobType);
}

std::vector<const JobSettings*> JobSettingsGroup::FromData() const {
    JobSettingsGroupData* draw = SavedDraw();
    std::vector<const tarnhold::JobSettings*> offers;
    // With a `JobTimer` of 3600, a draw is replaced once it is 3600 seconds old. Until then it is
    // not topped up, even if `Remove` has emptied it.
    if (draw && (Clock::Now() - draw->StartTime).TotalSeconds() < JobTimer) {
        for (const JobIdentifier identifier : draw->JobIdentifiers)
            if (const tarnhold::JobSettings* task = GetJobSettings(identifier)) offers.push_back(task);
        return offers;
    }

    offers = GetWeightedSettings();
    // An expired draw is overwritten in place; an entry is added only when the group has none.
    if (!draw) draw = &KingdomManager::KingdomData().JobSettingsGroups.emplace_back();
    *draw = {JobType, Clock::Now(), {}};
    for (const tarnhold::JobSettings* task : offers) draw->JobIdentifiers.push_back(task->JobIdentifier);
    SaveLoadManager::Instance->Save();
    return offers;
}

std::vector<const JobSettings*> JobSettingsGroup::GetWeightedSettings() const {
    // A running task keeps its place, or its card would be gone before it could be collected.
    std::vector<const tarnhold::JobSettings*> drawn;
    std::vector<const tarnhold::JobSettings*> pool;
    for (const tarnhold::JobSettings* task : JobSettings)
        (JobManager::Instance->IsActiveJob(task->JobIdentifier) ? drawn : pool).push_back(task);

    // Running tasks count towards the size: with a `JobCount` of 3 and one running, two are drawn.
    // With four running, all four stay and none is drawn.
    while (std::ssize(drawn) < JobCount) {
        const auto pick = RandomElementByWeight(pool, &JobSettings::JobWeight);
        // Without a pick the draw stays smaller than `JobCount`; erasing the end iterator would be
        // undefined.
        if (pick == pool.end()) break;
        drawn.push_back(*pick);
        pool.erase(pick);
    }
    return drawn;
}

} // namespace tarnhold
