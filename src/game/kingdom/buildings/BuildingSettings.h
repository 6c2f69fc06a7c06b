#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Asset.h"
#include "game/framework/text/TextKey.h"
#include "game/framework/ui/Unlock.h"
#include "game/kingdom/records/BuildingData.h"

namespace tarnhold {

class BuildingEffectBase;
class JobSettingsGroup;

/// When a building has a card in the list: never, always, or once it is built.
NAMED_ENUM(BuildingMode, None, Building, Upgrade);
/// What can be done for a building next: a new tier, or one more level within its tier.
NAMED_ENUM(UpradeOperationType, None, TierUpgrade, SubTierUpgrade);

struct BuildingSubTierSettings {
    static void Describe(Schema<BuildingSubTierSettings>& schema);

    int SubTierUpgradeBaseTimeSeconds = 0;
    /// Seconds more for each level reached.
    int SubtierUpgradeTimeMultiplier = 0;
    TextKey UpgradeRewardDescriptionKey;
};

/// One tier of a building. The cost, the time and the reward are those of the step to the next tier.
struct BuildingTierSettings {
    static void Describe(Schema<BuildingTierSettings>& schema);

    bool UpgradeableToNextTier = false;
    /// The base of the price formula, for the next tier and for all of that tier's levels.
    int UpgradeGoldCost = 0;
    int UpgradeTimeInSeconds = 0;
    /// The level to reach before the next tier; 0 for a tier without levels.
    int TierUpgradeLevelRequirement = 0;
    const tarnhold::JobSettingsGroup* JobSettingsGroup = nullptr;
    BuildingSubTierSettings SubTierSettings;
    TextKey BuildingNameInCurrentTierKey;
    TextKey UpgradeRewardDescriptionKey;
    Sprite IconInCurrentTier;
};

/// A building's tuning, and the rules that follow from it for a building in a given state.
class BuildingSettings final : public Asset {
public:
    static void Describe(Schema<BuildingSettings>& schema);

    /// Throws for a tier that the building does not have.
    const BuildingTierSettings& Tier(int tier) const;
    bool HasTier(int tier) const { return tier >= 0 && tier < std::ssize(Tiers); }
    /// A tier that the building does not have goes by the first tier's name.
    TextKey GetNameKey(int tier) const;

    UpradeOperationType NextOperation(const BuildingData& building) const;
    int TierUpgradeGoldCost(const BuildingData& building) const;
    int SubTierUpgradeGoldCost(const BuildingData& building) const;
    /// Both in seconds.
    int TierUpgradeTime(const BuildingData& building) const;
    int SubTierUpgradeTime(const BuildingData& building) const;

    tarnhold::BuildingType BuildingType{};
    tarnhold::BuildingMode BuildingMode{};
    Unlock RequiredToUnlock = Unlock::None;
    std::vector<const BuildingEffectBase*> Effect;
    /// By tier: the first is the unbuilt building.
    std::vector<BuildingTierSettings> Tiers;
    TextKey DescriptionKey;

private:
    void OnLoaded() override;
};

} // namespace tarnhold
