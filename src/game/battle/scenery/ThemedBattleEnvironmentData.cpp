/*
 * Describes the backdrop table and looks entries up by theme, taking the table from the
 * configuration preset.
 */
#include "game/battle/scenery/ThemedBattleEnvironmentData.h"

#include "game/framework/config/ConfigurationPreset.h"
#include "game/framework/core/SpriteList.h"

namespace tarnhold {

DESCRIBE(ThemedBattleEnvironment) {
    FIELDS(Theme, EnvironmentTemplate, ThemedGradient, ThemedCloudSprites);
}

DESCRIBE(ThemedBattleEnvironmentData) {
    FIELDS(Environments);
}

const ThemedBattleEnvironmentData& ThemedBattleEnvironmentData::Reference() {
    return *ConfigurationPreset::Reference().ThemedBattleEnvironmentData;
}

// With duplicate themes the first entry wins. The pointer leads into `Environments`, so it holds
// only while that vector is not changed.
const ThemedBattleEnvironment* ThemedBattleEnvironmentData::Find(IslandTheme theme) const {
    const auto found = std::ranges::find(Environments, theme, &ThemedBattleEnvironment::Theme);
    return found == Environments.end() ? nullptr : &*found;
}

} // namespace tarnhold
