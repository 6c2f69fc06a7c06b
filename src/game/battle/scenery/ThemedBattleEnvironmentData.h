#pragma once

#include "engine/Scene.h"
#include "engine/render/Sprite.h"
#include "game/framework/player/IslandTheme.h"

namespace tarnhold {

class SpriteList;

/// The backdrop of one theme.
struct ThemedBattleEnvironment {
    static void Describe(Schema<ThemedBattleEnvironment>& schema);

    IslandTheme Theme = IslandTheme::Grass;
    Template EnvironmentTemplate;
    /// Laid over another theme's backdrop when this is the opponent's theme.
    Sprite ThemedGradient;
    const SpriteList* ThemedCloudSprites = nullptr;
};

/// All battle backdrops.
class ThemedBattleEnvironmentData final : public Asset {
public:
    static void Describe(Schema<ThemedBattleEnvironmentData>& schema);

    static const ThemedBattleEnvironmentData& Reference();

    /// Null when there is none.
    const ThemedBattleEnvironment* Find(IslandTheme theme) const;

    std::vector<ThemedBattleEnvironment> Environments;
};

} // namespace tarnhold
