#pragma once

#include "game/battle/elements/ElementalModifier.h"

namespace tarnhold::ElementalExtensions {

/// A new, untriggered modifier of that element; the empty one for null.
std::shared_ptr<ElementalModifier> GetModifier(const ElementItemData* itemData);

} // namespace tarnhold::ElementalExtensions
