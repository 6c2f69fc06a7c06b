/*
 * Picks a material's template for a kind of block and gathers its description values, whose number
 * depends on the material's family.
 */
#include "game/castle/items/RoomBlockItemData.h"

namespace tarnhold {

DESCRIBE(RoomBlockItemData) {
    schema.Base<BaseItemData>();
    FIELDS(Material, HitPoints, MaterialMass, Rarity, ArrowPenetrable, ElectricConductive, Resistances, LocalEffects,
           GlobalEffects, RoomTemplate, TowerTopTemplate);
}

Template RoomBlockItemData::GetRoomTemplate(RoomBlockType type) const {
    if (type == RoomBlockType::RoomBlock) return RoomTemplate;
    return type == RoomBlockType::TowerTop ? TowerTopTemplate : Template();
}

std::vector<Value> RoomBlockItemData::DescriptionValues() const {
    static const OrderedMap<MaterialFamily, std::vector<EffectType>> effectsOfFamily{
        {MaterialFamily::Wood, {EffectType::TroopHealth}},
        {MaterialFamily::Stone, {EffectType::WeaponImpactDamage, EffectType::WeaponCooldown}},
        {MaterialFamily::Iron, {EffectType::WeaponHealth}},
        {MaterialFamily::Crystal, {EffectType::SpellCooldown}},
    };
    std::vector<Value> values{HitPoints, MaterialMass};
    // Each effect adds a pair, first its share for the room and then the one for the whole castle.
    // Wood therefore ends with four values and stone, which has two effects, with six.
    for (const EffectType effect : effectsOfFamily.at(FamilyOf(Material))) {
        values.push_back(Percent(LocalEffects.GetEffect(effect)));
        values.push_back(Percent(GlobalEffects.GetEffect(effect)));
    }
    return values;
}

} // namespace tarnhold
