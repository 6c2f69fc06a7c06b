/*
 * Registers the theme asset's product, theme, icon, scenery and name with its schema.
 */
#include "game/framework/player/IslandThemeData.h"

#include "game/framework/player/IAPProduct.h"

namespace tarnhold {

DESCRIBE(IslandThemeData) {
    FIELDS(IAPProduct, IslandTheme, ThemeIconSprite, KingdomBackground, ThemeNameLocalizationKey);
}

} // namespace tarnhold
