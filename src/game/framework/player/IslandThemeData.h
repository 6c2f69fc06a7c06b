#pragma once

#include "engine/Scene.h"
#include "engine/render/Sprite.h"
#include "game/framework/player/IslandTheme.h"
#include "game/framework/text/TextKey.h"

namespace tarnhold {

enum class IAPProduct : int;

class IslandThemeData final : public Asset {
public:
    static void Describe(Schema<IslandThemeData>& schema);

    /// The product that sells the theme.
    tarnhold::IAPProduct IAPProduct{};
    tarnhold::IslandTheme IslandTheme{};
    Sprite ThemeIconSprite;
    /// The island, with all its buildings.
    Template KingdomBackground;
    TextKey ThemeNameLocalizationKey;
};

} // namespace tarnhold
