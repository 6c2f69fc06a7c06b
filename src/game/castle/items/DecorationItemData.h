/*
 * Ties a decoration and its tier to the template for it, and derives the item's identifier from
 * those two.
 */
#pragma once

#include "engine/scene/Template.h"
#include "game/castle/items/BaseItemData.h"
#include "rules/Decoration.h"

namespace tarnhold {

/// An ornament for the outer wall of a room.
class DecorationItemData final : public BaseItemData {
public:
    static void Describe(Schema<DecorationItemData>& schema);

    InventoryItemType ItemType() const override { return InventoryItemType::DecorationItem; }
    InventoryItemIdentifier Identifier() const override { return {Decoration, Tier}; }

    // The field hides the enum's name inside the class, hence the qualified type.
    tarnhold::Decoration Decoration = Decoration::Empty;
    int Tier = 1;
    Template DecorationTemplate;
};

} // namespace tarnhold
