/*
 * Holds the rules that turn a building's tier and level into its next operation, with that step's
 * price and duration. OnLoaded rejects incomplete tiers, which lets the other methods index the
 * list by tier. Costs and times sit on the tier that a step starts from, while the formulas
 * themselves belong to the resource manager.
 */
#include "game/kingdom/buildings/BuildingSettings.h"

#include "game/framework/resources/ResourceManager.h"
#include "game/kingdom/buildings/BuildingEffect.h"
#include "game/kingdom/jobs/JobSettingsGroup.h"

namespace tarnhold {

namespace {

// The base price comes from the tier below the one given, so the tier must be at least 1; 0 makes
// Tier throw. From tier 2, level 3, the next level uses tier 1's base with (2, 4), and the next
// tier uses tier 2's base with (3, 1).
int PriceOfReaching(const BuildingSettings& settings, int tier, int level) {
    return ResourceManager::BuildingUpgradeCostGold(static_cast<float>(settings.Tier(tier - 1).UpgradeGoldCost),
                                                    static_cast<float>(tier), static_cast<float>(level));
}

} // namespace

DESCRIBE(BuildingSubTierSettings) {
    FIELDS(SubTierUpgradeBaseTimeSeconds, SubtierUpgradeTimeMultiplier, UpgradeRewardDescriptionKey);
}

DESCRIBE(BuildingTierSettings) {
    FIELDS(UpgradeableToNextTier, UpgradeGoldCost, UpgradeTimeInSeconds, TierUpgradeLevelRequirement, JobSettingsGroup,
           SubTierSettings, BuildingNameInCurrentTierKey, UpgradeRewardDescriptionKey, IconInCurrentTier);
}

DESCRIBE(BuildingSettings) {
    FIELDS(BuildingType, BuildingMode, RequiredToUnlock, Effect, Tiers, DescriptionKey);
}

void BuildingSettings::OnLoaded() {
    // A last tier that could still be upgraded would lead to one without an entry. Ruling out an
    // empty list also makes the begin() + 1 below valid.
    if (Tiers.empty() || Tiers.back().UpgradeableToNextTier)
        throw std::runtime_error("a building needs settings for every tier that it can reach");
    if (!std::all_of(Tiers.begin() + 1, Tiers.end(), std::mem_fn(&BuildingTierSettings::JobSettingsGroup)))
        throw std::runtime_error("every built tier needs a group of tasks, if only an empty one");
}

const BuildingTierSettings& BuildingSettings::Tier(int tier) const {
    if (!HasTier(tier)) throw std::out_of_range(fmt::format("The {} has no tier {}", BuildingType, tier));
    return Tiers[static_cast<size_t>(tier)];
}

// Swaps in tier 0 before the lookup, so Tier does not throw here.
TextKey BuildingSettings::GetNameKey(int tier) const {
    return Tier(HasTier(tier) ? tier : 0).BuildingNameInCurrentTierKey;
}

// With a requirement of 5, levels 1 to 4 of a built tier call for another level, and level 5 for
// the next tier if there is one.
UpradeOperationType BuildingSettings::NextOperation(const BuildingData& building) const {
    const BuildingTierSettings& tier = Tier(building.Tier);
    if (building.Tier > 0 && building.UpgradeLevel < tier.TierUpgradeLevelRequirement)
        return UpradeOperationType::SubTierUpgrade;

    // The level must equal the requirement; the second clause also lets an unbuilt plot recorded
    // at level 1 be built.
    const bool tierIsComplete =
        building.UpgradeLevel == tier.TierUpgradeLevelRequirement || (building.Tier == 0 && building.UpgradeLevel == 1);
    return tierIsComplete && tier.UpgradeableToNextTier ? UpradeOperationType::TierUpgrade : UpradeOperationType::None;
}

int BuildingSettings::TierUpgradeGoldCost(const BuildingData& building) const {
    return PriceOfReaching(*this, building.Tier + 1, 1);
}

int BuildingSettings::SubTierUpgradeGoldCost(const BuildingData& building) const {
    return PriceOfReaching(*this, building.Tier, building.UpgradeLevel + 1);
}

int BuildingSettings::TierUpgradeTime(const BuildingData& building) const {
    return Tier(building.Tier).UpgradeTimeInSeconds;
}

// Passes the level already reached, whereas the price takes the one to come: at level 3 the time
// uses 3, the price 4.
int BuildingSettings::SubTierUpgradeTime(const BuildingData& building) const {
    const BuildingSubTierSettings& levels = Tier(building.Tier).SubTierSettings;
    return ResourceManager::BuildingSubtierUpgradeTime(static_cast<float>(levels.SubTierUpgradeBaseTimeSeconds),
                                                       static_cast<float>(building.UpgradeLevel),
                                                       static_cast<float>(levels.SubtierUpgradeTimeMultiplier));
}

} // namespace tarnhold
