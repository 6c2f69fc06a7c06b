#pragma once

#include "engine/scene/Template.h"
#include "game/castle/items/BaseItemData.h"
#include "game/castle/items/Effects.h"
#include "game/castle/items/Rarity.h"
#include "rules/BlockMaterial.h"
#include "rules/ElementType.h"
#include "rules/RoomBlockType.h"

namespace tarnhold {

/// One material of room blocks and their tower tops.
class RoomBlockItemData final : public BaseItemData {
public:
    static void Describe(Schema<RoomBlockItemData>& schema);

    InventoryItemType ItemType() const override { return InventoryItemType::RoomBlockItem; }
    InventoryItemIdentifier Identifier() const override { return {Material, 0}; }

    /// Empty for an empty cell.
    Template GetRoomTemplate(RoomBlockType type) const;
    /// The factor on damage of this element.
    float GetElementalResistance(ElementType element) const { return Resistances.ValueOr(element, 1); }

    BlockMaterial Material = BlockMaterial::None;
    float HitPoints = 0;
    float MaterialMass = 1;
    tarnhold::Rarity Rarity = Rarity::None;
    /// Bolts stick in it instead of shattering.
    bool ArrowPenetrable = false;
    bool ElectricConductive = false;
    OrderedMap<ElementType, float> Resistances;
    /// For what is in or on the room itself, and for the whole castle. Tower tops give only the first.
    Effects LocalEffects;
    Effects GlobalEffects;
    Template RoomTemplate;
    Template TowerTopTemplate;

private:
    std::vector<Value> DescriptionValues() const override;
};

} // namespace tarnhold
