#pragma once

#include "engine/Scene.h"
#include "game/framework/displays/ResourceSettings.h"
#include "game/framework/player/AvatarType.h"
#include "game/framework/player/IslandTheme.h"
#include "game/framework/resources/BuildingType.h"
#include "game/kingdom/jobs/JobIdentifier.h"
#include "game/kingdom/jobs/JobState.h"
#include "game/kingdom/jobs/JobType.h"

namespace tarnhold {

class AvatarData;
class BuildingSettings;
class JobSettings;
class JobSettingsGroup;
class RawObjectTemplateList;

/// The kingdom's tuning and looks.
class KingdomDataStore final : public Asset {
public:
    static void Describe(Schema<KingdomDataStore>& schema);
    static const KingdomDataStore& Reference();

    static const BuildingSettings& BuildingSettingsByType(BuildingType type);
    /// Both warn of a resource that has no settings, and answer nothing.
    static const ResourceSettings* GetResourceSettings(ResourceType type);
    static Sprite GetResourceIcon(ResourceType type);
    /// The king stands in for an avatar that has no data.
    static const AvatarData& AvatarDataByType(AvatarType type);
    /// Build the lookups behind the three above once; later calls return at once.
    static void InitializeResourceIconLookup();
    static void InitializeAvatarSpriteLookup();

    /// Looks only in the first group of that type. Null when the task is not there.
    const JobSettings* GetJobSettings(JobType type, JobIdentifier identifier) const;
    /// Looks in every group.
    const JobSettings* GetJobSettings(JobIdentifier identifier) const;
    /// Takes a finished task off its group's saved draw.
    bool RemoveFromGroup(JobType type, JobIdentifier identifier) const;

    Sprite GetBuildingJobIcon(JobState state) const { return _buildingJobIcons.ValueOr(state); }
    Sprite GetTaskJobIcon() const { return _taskJobIcon; }
    /// The look of a building; the last one serves for all higher tiers. Throws when the theme has none.
    const Template& GetBuildingTemplate(IslandTheme theme, BuildingType type, int tier) const;

    /// One for each building type, in the order of the types.
    std::vector<const BuildingSettings*> BuildingSettingsDataStore;
    std::vector<const AvatarData*> AvatarDatas;
    std::vector<const JobSettingsGroup*> JobSettingsGroups;

private:
    void OnLoaded() override;
    const JobSettingsGroup* FindGroup(JobType type) const;

    std::vector<ResourceSettings> _resourceSettings;
    OrderedMap<IslandTheme, OrderedMap<BuildingType, const RawObjectTemplateList*>> _buildingTemplates;
    OrderedMap<JobState, Sprite> _buildingJobIcons;
    Sprite _taskJobIcon;
    // Built from the lists above on first use; an asset reloaded in place starts empty again.
    mutable OrderedMap<ResourceType, const ResourceSettings*> _resourceLookup;
    mutable OrderedMap<AvatarType, const AvatarData*> _avatarLookup;
};

} // namespace tarnhold
