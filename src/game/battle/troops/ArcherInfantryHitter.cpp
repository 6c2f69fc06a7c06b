/*
 * Turns the overlap of an arrow's tip with an enemy trooper or throne room into damage, taken
 * straight from the target's hit points. The arrow supplies the damage, the owner and the stuck
 * state, and once it is stuck, further overlaps do nothing.
 */
#include "game/battle/troops/ArcherInfantryHitter.h"

#include "engine/physics/Contact.h"
#include "game/battle/troops/ArcherProjectile.h"
#include "game/battle/troops/BaseTrooper.h"
#include "game/castle/interiors/ThroneRoom.h"
#include "game/castle/items/BaseTroopData.h"
#include "game/castle/rooms/CastleRoom.h"

namespace tarnhold {

DESCRIBE(ArcherInfantryHitter) {
    FIELDS(_projectile);
}

void ArcherInfantryHitter::OnCreate() {
    if (!_projectile) _projectile = Object().GetInParents<ArcherProjectile>();
}

void ArcherInfantryHitter::OnTriggerBegin(const Contact& contact) {
    const ArcherProjectile& arrow = *_projectile;
    if (arrow.IsStuck()) return;

    SceneObject& other = *contact.OtherObject;
    if (auto* trooper = other.Get<BaseTrooper>()) {
        const float damage = arrow.Damage * arrow.ArcherData->ArrowDamageMultiplierAgainstTroops;
        // The block comes off after the multiplier: 10 damage times 1.5, less a block of 4, costs
        // 11.
        if (trooper->Castle != arrow.Castle) Pierce(other, trooper->UnitHP, damage - trooper->TrooperData->RangedBlock);
    } else if (auto* throne = other.GetInParents<ThroneRoom>()) {
        const float damage = arrow.Damage * arrow.ArcherData->ArrowDamageMultiplierAgainstThrone;
        if (throne->Castle != arrow.Castle) Pierce(other, throne->CastleRoom->RoomHP, damage);
    }
}

void ArcherInfantryHitter::Pierce(SceneObject& target, float& hitPoints, float damage) {
    // Without the floor at zero, a block greater than the damage would heal the target.
    hitPoints -= std::max(0.0f, damage);
    if (_projectile->ProjectileType == ProjectileType::ArrowLike) _projectile->GetStuck(target);
}

} // namespace tarnhold
