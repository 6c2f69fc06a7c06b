/*
 * Picks the modifier class from the dynamic type of the item data. The modifier keeps a reference
 * to that data, which must therefore outlive it. Shared ownership is required, as a detonation
 * holds on to its modifier until the next frame.
 */
#include "game/battle/elements/ElementalExtensions.h"

#include "game/battle/elements/ArcaneModifier.h"
#include "game/battle/elements/ElectricModifier.h"
#include "game/battle/elements/FireModifier.h"
#include "game/castle/items/ElementItemData.h"

namespace tarnhold::ElementalExtensions {

std::shared_ptr<ElementalModifier> GetModifier(const ElementItemData* itemData) {
    if (const auto* fire = dynamic_cast<const FireElementItemData*>(itemData))
        return std::make_shared<FireModifier>(*fire);
    if (const auto* electric = dynamic_cast<const ElectricElementItemData*>(itemData))
        return std::make_shared<ElectricModifier>(*electric);
    if (const auto* arcane = dynamic_cast<const ArcaneElementItemData*>(itemData))
        return std::make_shared<ArcaneModifier>(*arcane);
    // Data of any other type ends here too, and the shot then never reacts.
    return ElementalModifier::Empty();
}

} // namespace tarnhold::ElementalExtensions
