#include "game/kingdom/screen/IslandThemeData.h"

#include "game/kingdom/store/records/IAPProduct.h"

namespace tarnhold {

DESCRIBE(IslandThemeData) {
    FIELDS(IAPProduct, IslandTheme, ThemeIconSprite, KingdomBackground, ThemeNameLocalizationKey);
}

IslandTheme IslandThemeExtensions::GetRandomTheme(IslandTheme /*ignored*/) {
    return Random::Rules().Int(0, 2) == 0 ? IslandTheme::Grass : IslandTheme::Winter;
}

} // namespace tarnhold
