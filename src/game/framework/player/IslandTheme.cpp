/*
 * Rolls the rules generator once per call: 0 gives grass, any other result winter.
 */
#include "game/framework/player/IslandTheme.h"

#include "core/Random.h"

namespace tarnhold {

IslandTheme IslandThemeExtensions::GetRandomTheme(IslandTheme /*ignored*/) {
    return Random::Rules().Int(0, 2) == 0 ? IslandTheme::Grass : IslandTheme::Winter;
}

} // namespace tarnhold
