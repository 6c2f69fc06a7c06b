#pragma once

#include "game/castle/items/BaseItemData.h"
#include "rules/RoomInterior.h"

namespace tarnhold {

/// One interior of one tier. Each kind adds the values that it needs in battle.
class InteriorItemData : public BaseItemData {
public:
    static void Describe(Schema<InteriorItemData>& schema);

    InventoryItemType ItemType() const final { return InventoryItemType::InteriorItem; }
    InventoryItemIdentifier Identifier() const final { return {Interior, Tier}; }

    RoomInterior Interior = RoomInterior::Empty;
    int Tier = 1;
};

} // namespace tarnhold
