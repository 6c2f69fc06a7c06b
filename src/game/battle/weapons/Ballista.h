#pragma once

#include "game/battle/weapons/TowerWeaponBase.h"

namespace tarnhold {

/// Shoots bolts that stick.
class Ballista final : public TowerWeaponBase {
public:
    static void Describe(Schema<Ballista>& schema);

private:
    Ammunition GetAmmunition() const override;
};

} // namespace tarnhold
