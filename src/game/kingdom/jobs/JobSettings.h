#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Asset.h"
#include "game/framework/resources/ResourceType.h"
#include "game/framework/text/TextKey.h"
#include "game/kingdom/jobs/JobIdentifier.h"
#include "game/kingdom/jobs/JobType.h"

namespace tarnhold {

class RewardItemBase;

NAMED_ENUM(JobRewardType, GoldReward, GemsReward, ChestPointsReward, SpiritPointsReward, JobRewardItems);
/// Workers shorten a `Normal` task, and make a `Tavern` task likelier to succeed.
NAMED_ENUM(JobRewardMode, None, Normal, Tavern);

/// What a task pays.
struct JobReward {
    static void Describe(Schema<JobReward>& schema);

    /// `None` for a reward of items.
    ResourceType Resource() const;
    /// The chance of success in percent; none when the list has no entry for that many workers.
    std::optional<int> ProbabilityFor(int workers) const;
    /// The resource's picture, or the first item's.
    Sprite Icon() const;
    /// " + 30" and the resource's inline picture.
    std::string Line() const;

    tarnhold::JobRewardType JobRewardType{};
    tarnhold::JobRewardMode JobRewardMode = JobRewardMode::Normal;
    int JobRewardValue = 0;
    std::vector<const RewardItemBase*> JobRewardItems;
    /// For one worker, for two, and so on.
    std::vector<int> JobProbabilities;
};

/// One task that a building can offer.
class JobSettings final : public Asset {
public:
    static void Describe(Schema<JobSettings>& schema);

    tarnhold::JobIdentifier JobIdentifier{};
    tarnhold::JobType JobType{};
    /// With one worker.
    int LengthInSeconds = 0;
    int JobWeight = 1;
    tarnhold::JobReward JobReward;
    Sprite JobIcon;
    TextKey JobNameKey;
    TextKey JobDescriptionKey;
    TextKey JobResultDescriptionKey;
    TextKey JobFailedDescriptionKey;
    int JobStarRating = 1;

private:
    void OnLoaded() override;
};

} // namespace tarnhold
