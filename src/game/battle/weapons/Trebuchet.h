#pragma once

#include "game/battle/weapons/TowerWeaponBase.h"

namespace tarnhold {

/// Lobs boulders in a high arc.
class Trebuchet final : public TowerWeaponBase {
public:
    static void Describe(Schema<Trebuchet>& schema);

private:
    Ammunition GetAmmunition() const override;
};

} // namespace tarnhold
