/*
 * Describes a garrison item. Loading rejects one with no Troop, so DescriptionValues reads through
 * that pointer without a check.
 */
#include "game/castle/items/GarrisonItemData.h"

#include "game/castle/items/BaseTroopData.h"

namespace tarnhold {

DESCRIBE(GarrisonItemData) {
    schema.Base<InteriorItemData>();
    FIELDS(MaxTroopQuantity, Troop);
}

void GarrisonItemData::OnLoaded() {
    if (!Troop) throw DataError("a garrison needs a Troop");
}

std::vector<Value> GarrisonItemData::DescriptionValues() const {
    // Archers get their own six values, with no siege power; the quantity comes last in both
    // branches.
    if (const auto* archer = dynamic_cast<const ArcherData*>(Troop))
        return {archer->UnitHP,
                archer->UnitAttackPower,
                archer->ProjectileStartSpeed,
                archer->ArrowDamageMultiplierAgainstThrone,
                archer->MovementSpeed,
                MaxTroopQuantity};

    std::vector<Value> values{Troop->UnitHP, Troop->UnitAttackPower, Troop->UnitSiegePower, Troop->MovementSpeed};
    // Footmen end up with six values, other troops that are not archers with five.
    if (Interior == RoomInterior::Footmen) values.emplace_back(Troop->RangedBlock);
    values.emplace_back(MaxTroopQuantity);
    return values;
}

} // namespace tarnhold
