#include "game/battle/StalemateWatch.h"

#include "game/battle/troops/BaseTrooper.h"
#include "game/battle/weapons/TowerWeaponBase.h"
#include "game/castle/Castle.h"
#include "game/castle/rooms/CastleRoomBase.h"

namespace tarnhold {
namespace {

/// The hit points that the castle, its weapons and its troops on the field still have, with one more for each troop,
/// so that one who comes or goes is a change too. A shot that lodges in a weapon harms the weapon alone, and a fight
/// that wears down the enemy's weapons is still going somewhere.
double HealthOf(const Castle& castle) {
    double health = 0;
    for (const CastleRoomBase* room : castle.Rooms)
        if (room && !room->Destroyed) health += std::max(0.0f, room->RoomHP);
    for (const TowerWeaponBase* weapon : castle.Weapons)
        if (weapon) health += std::max(0.0f, weapon->Health());
    for (const BaseTrooper* troop : castle.AttackingTrooper)
        if (troop) health += 1 + std::max(0.0f, troop->UnitHP);
    return health;
}

} // namespace

bool StalemateWatch::HasStalled(const Castle& a, const Castle& b) {
    const double health = HealthOf(a) + HealthOf(b);
    if (health != std::exchange(_health, health)) _stillSince = Time::Now();
    return Time::Now() - _stillSince >= StillTime;
}

} // namespace tarnhold
