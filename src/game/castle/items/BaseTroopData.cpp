/*
 * Registers the stats of troops as data fields, with archers adding their arrow and aiming figures
 * to the common ones.
 */
#include "game/castle/items/BaseTroopData.h"

namespace tarnhold {

DESCRIBE(BaseTroopData) {
    FIELDS(MovementSpeed, UnitHP, UnitMass, UnitGravityScale, UnitDrag, UnitAngularDrag, UnitAttackPower,
           UnitSiegePower, RangedBlock);
}

DESCRIBE(ArcherData) {
    // Brings in the common troop fields, which the list below does not repeat.
    schema.Base<BaseTroopData>();
    FIELDS(ArrowDamageMultiplierAgainstTroops, ArrowDamageMultiplierAgainstThrone, Competence, AimingErrorDegrees,
           AmmoGravity, AmmoMass, AmmoImpactDamageMultiplier, AmmoLinearDrag, AmmoAngularDrag, ProjectileStartSpeed,
           LaunchPowerDeviance);
}

} // namespace tarnhold
