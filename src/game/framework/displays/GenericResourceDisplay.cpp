/*
 * Writes the current amount of one resource into a label and bounces the icon when it has grown.
 * The settings are looked up once on creation; after that, enabling and, if chosen, each update go
 * through Refresh to Show. Show compares the new state with what it last wrote and leaves the
 * label alone if nothing changed. Clearing the remembered value therefore forces a rewrite,
 * without a bounce.
 */
#include "game/framework/displays/GenericResourceDisplay.h"

#include "engine/Widgets.h"
#include "engine/ui/PopIn.h"
#include "game/framework/displays/FloatStringCache.h"
#include "game/framework/displays/ResourceSettings.h"
#include "game/framework/player/PlayerData.h"
#include "game/framework/resources/ResourceManager.h"
#include "game/framework/text/TranslationService.h"
#include "game/online/backend/PlayFabManager.h"

namespace tarnhold {

DESCRIBE(GenericResourceDisplay) {
    FIELDS(_resourceType, _text, _icon, _prefix, _divider, _numbersAndIconOnly, _refreshOnUpdate);
    OPERATIONS(Refresh);
}

void GenericResourceDisplay::OnCreate() {
    _settings = ResourceSettings::Find(_resourceType);
    if (_settings && _icon) _icon->Sprite = _settings->ResourceIcon;
}

void GenericResourceDisplay::OnEnable() {
    // Forgetting the value keeps a gain made while hidden from bouncing the icon on return.
    _value.reset();
    Refresh();
}

void GenericResourceDisplay::OnUpdate() {
    if (_refreshOnUpdate) Refresh();
}

void GenericResourceDisplay::Refresh() {
    // Without settings for the resource, the label keeps whatever text it has.
    if (!_settings) return;
    const PlayerResourceData& resources = PlayerResourceData::Current();
    switch (_settings->ResourceType) {
    case ResourceType::SpiritPoints: return Show(resources.SpiritPoints, ResourceManager::GetMaxSpiritPoints());
    case ResourceType::ChestPoints: return Show(resources.ChestPoints, ResourceManager::MaxTreasurePoints());
    case ResourceType::Experience:
        return Show(resources.Experience,
                    ResourceManager::RequiredExperienceForNextLevel(PlayerData::Current().PlayerLevel));
    case ResourceType::Gold: return Show(resources.Gold);
    // Without a server connection the loading text stands in for the gems; a later refresh with a
    // connection replaces it.
    case ResourceType::Gems: return PlayFabManager::HasServerConnection() ? Show(resources.Gems()) : SetToLoading();
    case ResourceType::Time: return Show(0);
    case ResourceType::Workers: {
        const auto [available, all] = CountWorkers();
        return Show(available, all);
    }
    case ResourceType::None: return;
    }
}

void GenericResourceDisplay::SetToLoading() {
    // Without this, Show would find the same number as before and leave the loading text standing.
    _value.reset();
    _text->Text = Translate(LocalizationKey::Loading);
}

void GenericResourceDisplay::Show(int value, std::optional<int> maximum) {
    const bool isNamed = !_numbersAndIconOnly && _resourceType != ResourceType::Time;
    // The translated name is part of the comparison below, so a change of its text rewrites the
    // label even when the numbers stay the same.
    const std::string name = isNamed ? Translate(_settings->ResourceName) + _prefix : "";
    // An empty `_value` equals no number, so the first call after a reset always writes.
    if (value == _value && maximum == _maximum && name == _name) return;
    const std::string suffix = maximum ? _divider + FloatStringCache::Get(static_cast<float>(*maximum)) : "";
    _text->Text = FloatStringCache::GetWithPrefixSuffix(static_cast<float>(value), 0, name, suffix);

    // Must be worked out before `_value` is overwritten below.
    const bool hasGrown = _value && value > *_value;
    if (PopIn* bounce = hasGrown && _icon ? _icon->Object().Get<PopIn>() : nullptr) bounce->Play();
    _value = value;
    _maximum = maximum;
    _name = name;
}

} // namespace tarnhold
