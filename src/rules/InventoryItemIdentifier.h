#pragma once

#include "core/Enum.h"

#include <compare>

namespace tarnhold {

/// Tells one item from the others of its `InventoryItemType`.
struct InventoryItemIdentifier {
    InventoryItemIdentifier() = default;
    template <NamedEnum Kind>
    InventoryItemIdentifier(Kind kind, int tier) : Type(static_cast<int>(kind)), Tier(tier) {}

    /// The number of a `BlockMaterial`, `RoomInterior`, `TowerTopArmStatus` or `Decoration`.
    int Type = 0;
    /// 0 for room blocks, whose tier is part of their material.
    int Tier = 0;

    auto operator<=>(const InventoryItemIdentifier&) const = default;
};

} // namespace tarnhold
