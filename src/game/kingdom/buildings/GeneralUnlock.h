#pragma once

#include "engine/scene/Asset.h"
#include "game/framework/resources/BuildingType.h"
#include "game/framework/ui/Unlock.h"

namespace tarnhold {

class UnlockRequirementsBase : public Asset {
public:
    virtual bool RequirementsMet() const = 0;
};

/// Met while a building is at or above a tier.
class UnlockRequirementsBuilding final : public UnlockRequirementsBase {
public:
    static void Describe(Schema<UnlockRequirementsBuilding>& schema);

    bool RequirementsMet() const override { return TestBuildingRequirements(_buildingTypeToTest, _requiredTier); }
    /// Some building of the kingdom has the type and at least the tier.
    static bool TestBuildingRequirements(BuildingType type, int requiredTier);

private:
    BuildingType _buildingTypeToTest{};
    int _requiredTier = 1;
};

/// What it takes to own one unlock.
class GeneralUnlock final : public Asset {
public:
    static void Describe(Schema<GeneralUnlock>& schema);

    bool TestRequirements() const { return Requirements->RequirementsMet(); }

    tarnhold::Unlock Unlock = Unlock::None;
    const UnlockRequirementsBase* Requirements = nullptr;

private:
    void OnLoaded() override;
};

} // namespace tarnhold
