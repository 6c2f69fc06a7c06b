/*
 * Serves the kingdom's configuration: buildings, resources, avatars, jobs and building looks. The
 * lookups by building, resource and avatar type use the one store that the configuration preset
 * names, while the job and template methods work on the store they are called on. Building
 * settings are found by position, an order that OnLoaded enforces; resources and avatars go
 * through maps filled at the first request.
 */
#include "game/kingdom/KingdomDataStore.h"

#include "game/framework/config/ConfigurationPreset.h"
#include "game/framework/config/RawObjectTemplateList.h"
#include "game/framework/core/CollectionExtensions.h"
#include "game/kingdom/AvatarData.h"
#include "game/kingdom/buildings/BuildingSettings.h"
#include "game/kingdom/jobs/JobSettingsGroup.h"

namespace tarnhold {

DESCRIBE(KingdomDataStore) {
    FIELDS(BuildingSettingsDataStore, _resourceSettings, AvatarDatas, JobSettingsGroups, _buildingTemplates,
           _buildingJobIcons, _taskJobIcon);
}

const KingdomDataStore& KingdomDataStore::Reference() {
    return *ConfigurationPreset::Reference().KingdomDataStore;
}

void KingdomDataStore::OnLoaded() {
    // BuildingSettingsByType uses a type's value as its index, so a missing, extra or swapped
    // entry must fail at loading instead of yielding another building's settings.
    if (!std::ranges::equal(BuildingSettingsDataStore, EnumValues<BuildingType>(), {}, &BuildingSettings::BuildingType))
        throw std::runtime_error("there must be settings for every building type, in the order of the types");
}

const BuildingSettings& KingdomDataStore::BuildingSettingsByType(BuildingType type) {
    // A negative value becomes a huge index in the cast, and at throws for it.
    return *Reference().BuildingSettingsDataStore.at(static_cast<size_t>(type));
}

void KingdomDataStore::InitializeResourceIconLookup() {
    const KingdomDataStore& store = Reference();
    if (!store._resourceLookup.empty()) return;
    // The map points into this list, whose elements must therefore stay where they are. Of two
    // settings for one type the first counts.
    for (const ResourceSettings& settings : store._resourceSettings)
        if (!store._resourceLookup.contains(settings.ResourceType))
            store._resourceLookup[settings.ResourceType] = &settings;
}

void KingdomDataStore::InitializeAvatarSpriteLookup() {
    const KingdomDataStore& store = Reference();
    if (!store._avatarLookup.empty()) return;
    // Here too the first entry of a type is kept and later ones are ignored.
    for (const AvatarData* avatar : store.AvatarDatas)
        if (!store._avatarLookup.contains(avatar->AvatarType)) store._avatarLookup[avatar->AvatarType] = avatar;
}

const ResourceSettings* KingdomDataStore::GetResourceSettings(ResourceType type) {
    // Filled before the lookup, as nothing else guarantees that the map is ready.
    InitializeResourceIconLookup();
    const ResourceSettings* settings = Reference()._resourceLookup.ValueOr(type);
    if (!settings)
        Log::Warning("KingdomDataStore.GetResourceIcon: Asked resourceSetting not put into dictionary{}", type);
    return settings;
}

Sprite KingdomDataStore::GetResourceIcon(ResourceType type) {
    InitializeResourceIconLookup();
    if (const ResourceSettings* settings = Reference()._resourceLookup.ValueOr(type)) return settings->ResourceIcon;
    Log::Warning(
        "KingdomDataStore.GetResourceIcon: Asked resourceSetting containing asked icon not put into dictionary{}",
        type);
    // A missing type costs a warning and yields an empty sprite, so callers need no null check.
    return {};
}

const AvatarData& KingdomDataStore::AvatarDataByType(AvatarType type) {
    InitializeAvatarSpriteLookup();
    const auto& lookup = Reference()._avatarLookup;
    // The king stands in for a type that has no avatar, so this throws only when the king is
    // missing as well.
    for (const AvatarType wanted : {type, AvatarType::King})
        if (const AvatarData* avatar = lookup.ValueOr(wanted)) return *avatar;
    throw std::runtime_error("The kingdom's data lacks the king's avatar");
}

const JobSettingsGroup* KingdomDataStore::FindGroup(JobType type) const {
    // FindBy points at the list's entry, which is itself a pointer, so it is followed only when
    // one was found.
    const auto* group = FindBy(JobSettingsGroups, type, &JobSettingsGroup::JobType);
    return group ? *group : nullptr;
}

const JobSettings* KingdomDataStore::GetJobSettings(JobType type, JobIdentifier identifier) const {
    const JobSettingsGroup* group = FindGroup(type);
    return group ? group->GetJobSettings(identifier) : nullptr;
}

const JobSettings* KingdomDataStore::GetJobSettings(JobIdentifier identifier) const {
    // Without a type the groups are tried in list order, and the first that knows the identifier
    // answers.
    for (const JobSettingsGroup* group : JobSettingsGroups)
        if (const JobSettings* settings = group->GetJobSettings(identifier)) return settings;
    return nullptr;
}

bool KingdomDataStore::RemoveFromGroup(JobType type, JobIdentifier identifier) const {
    const JobSettingsGroup* group = FindGroup(type);
    // A type without a group gives false, just as a group that removes nothing would.
    return group && group->Remove(identifier);
}

const Template& KingdomDataStore::GetBuildingTemplate(IslandTheme theme, BuildingType type, int tier) const {
    // Throws for a theme or type that has no entry.
    const std::vector<Template>& looks = _buildingTemplates.at(theme).at(type)->ObjectTemplates;
    // Tiers past the last look keep that look: with 3 looks, tier 5 gives index 2. A negative tier
    // turns huge in the cast and ends there too. With no looks, size() - 1 wraps round and at
    // throws.
    return looks.at(std::min(static_cast<size_t>(tier), looks.size() - 1));
}

} // namespace tarnhold
