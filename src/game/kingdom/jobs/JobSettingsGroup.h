#pragma once

#include "engine/scene/Asset.h"
#include "game/kingdom/jobs/JobIdentifier.h"
#include "game/kingdom/jobs/JobType.h"

namespace tarnhold {

class JobSettings;
struct JobSettingsGroupData;

/// What a group offers: nothing, all of its tasks, or a draw by weight that is saved and lasts for a while.
NAMED_ENUM(JobMode, None, Normal, Weighted);

/// The tasks of one building at one tier.
class JobSettingsGroup final : public Asset {
public:
    static void Describe(Schema<JobSettingsGroup>& schema);

    /// Null when the group does not have the task.
    const tarnhold::JobSettings* GetJobSettings(JobIdentifier identifier) const;
    /// The tasks on offer now. A weighted group draws, and saves, when it has no draw or that has run out.
    std::vector<const tarnhold::JobSettings*> GetJobSettings() const;
    /// Takes a task off the saved draw. False when it was not on it.
    bool Remove(JobIdentifier identifier) const;

    /// Also the key of the saved draw.
    tarnhold::JobType JobType{};
    tarnhold::JobMode JobMode{};
    /// The seconds that a draw lasts.
    int JobTimer = 0;
    /// The size of a draw.
    int JobCount = 0;
    std::vector<const tarnhold::JobSettings*> JobSettings;

private:
    JobSettingsGroupData* SavedDraw() const;
    std::vector<const tarnhold::JobSettings*> FromData() const;
    std::vector<const tarnhold::JobSettings*> GetWeightedSettings() const;
};

} // namespace tarnhold
