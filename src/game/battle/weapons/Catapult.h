/*
 * Declares the catapult, which adds just its choice of ammunition to the shared weapon.
 */
#pragma once

#include "game/battle/weapons/TowerWeaponBase.h"

namespace tarnhold {

/// Lobs rocks.
class Catapult final : public TowerWeaponBase {
public:
    static void Describe(Schema<Catapult>& schema);

private:
    Ammunition GetAmmunition() const override;
};

} // namespace tarnhold
