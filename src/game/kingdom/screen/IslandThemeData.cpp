/*
 * Registers the fields of an island theme, from its store product to its name key.
 */
#include "game/kingdom/screen/IslandThemeData.h"

#include "game/kingdom/store/records/IAPProduct.h"

namespace tarnhold {

DESCRIBE(IslandThemeData) {
    FIELDS(IAPProduct, IslandTheme, ThemeIconSprite, KingdomBackground, ThemeNameLocalizationKey);
}

} // namespace tarnhold
