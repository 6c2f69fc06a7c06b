/*
 * Answers what a task pays: the resource, the chance of success, the icon and the line of text.
 * Resource and inline picture come from one table indexed by `JobRewardType`. `OnLoaded` rejects a
 * reward of items that lists none, which lets `Icon` take the first item without a check.
 */
#include "game/kingdom/jobs/JobSettings.h"

#include "game/castle/items/ItemDataStore.h"
#include "game/kingdom/rewards/RewardItemBase.h"

namespace tarnhold {

namespace {

struct PaidResource {
    ResourceType Type;
    const char* InlinePicture;
};

/// By `JobRewardType`.
constexpr std::array<PaidResource, 5> PaidResources{{
    {ResourceType::Gold, " <sprite=30>"},
    {ResourceType::Gems, " <sprite=31>"},
    {ResourceType::ChestPoints, " <sprite=9>"},
    {ResourceType::SpiritPoints, " <sprite=36>"},
    {ResourceType::None, ""},
}};

// The rows must follow the order of the enum; `at` throws for a value beyond the last row.
const PaidResource& PaidBy(JobRewardType type) {
    return PaidResources.at(static_cast<size_t>(type));
}

} // namespace

DESCRIBE(JobReward) {
    FIELDS(JobRewardType, JobRewardMode, JobRewardValue, JobRewardItems, JobProbabilities);
}

ResourceType JobReward::Resource() const {
    return PaidBy(JobRewardType).Type;
}

std::optional<int> JobReward::ProbabilityFor(int workers) const {
    // With three entries, 1 to 3 workers read indices 0 to 2, while 0 or 4 workers give no chance
    // at all.
    if (workers < 1 || workers > std::ssize(JobProbabilities)) return std::nullopt;
    return JobProbabilities[static_cast<size_t>(workers - 1)];
}

Sprite JobReward::Icon() const {
    if (JobRewardType == JobRewardType::JobRewardItems) return JobRewardItems.front()->GetSprite();
    return ItemDataStore::Reference().GetResourceSpriteOrDefault(Resource());
}

std::string JobReward::Line() const {
    return fmt::format(" + {}{}", JobRewardValue, PaidBy(JobRewardType).InlinePicture);
}

DESCRIBE(JobSettings) {
    FIELDS(JobIdentifier, JobType, LengthInSeconds, JobWeight, JobReward, JobIcon, JobNameKey, JobDescriptionKey,
           JobResultDescriptionKey, JobFailedDescriptionKey, JobStarRating);
}

void JobSettings::OnLoaded() {
    // Nulls go first, so that a list of nothing but nulls counts as empty below.
    std::erase(JobReward.JobRewardItems, nullptr);
    if (JobReward.JobRewardType == JobRewardType::JobRewardItems && JobReward.JobRewardItems.empty())
        throw std::runtime_error("a reward of items must list at least one");
}

} // namespace tarnhold
