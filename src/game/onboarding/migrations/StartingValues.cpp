/*
 * Registers the starting values that MigrationHandler::ResetGame copies into the player's data.
 */
#include "game/onboarding/migrations/StartingValues.h"

namespace tarnhold {

DESCRIBE(StartingValues) {
    FIELDS(PlayerLevel, PlayerExperience, BattlePoints, ChestPoints, Gems, Gold, AmountOfCastleBlueprints,
           ActivateFirstTutorial);
}

} // namespace tarnhold
