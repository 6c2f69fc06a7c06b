#pragma once

#include "game/battle/weapons/TowerWeaponBase.h"

namespace tarnhold {

/// Shoots iron balls, fast and flat.
class Cannon final : public TowerWeaponBase {
public:
    static void Describe(Schema<Cannon>& schema);

private:
    Ammunition GetAmmunition() const override;
};

} // namespace tarnhold
