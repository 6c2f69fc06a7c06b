#pragma once

#include "core/Enum.h"

namespace tarnhold {

/// The four kinds of item, which are also the layers of a cell. `SettingsItem` only names the builder's fifth tab.
NAMED_ENUM(InventoryItemType, RoomBlockItem, InteriorItem, WeaponItem, DecorationItem, SettingsItem);

inline constexpr InventoryItemType ItemLayers[] = {InventoryItemType::RoomBlockItem, InventoryItemType::InteriorItem,
                                                   InventoryItemType::WeaponItem, InventoryItemType::DecorationItem};

} // namespace tarnhold
