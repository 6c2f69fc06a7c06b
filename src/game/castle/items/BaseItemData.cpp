/*
 * Turns an item's text keys into translated text, filling the description's placeholders with the
 * values that the derived class supplies.
 */
#include "game/castle/items/BaseItemData.h"

#include "core/Format.h"
#include "game/framework/text/TranslationService.h"

namespace tarnhold {

DESCRIBE(BaseItemData) {
    FIELDS(ItemNameKey, DescriptionKey, Icon, PowerScoreCost, MergeProduct, QuantityNeededForMerge,
           ChestHardCurrencyCost);
}

std::string BaseItemData::GetLocalizedName() const {
    return Translate(ItemNameKey);
}

std::string BaseItemData::GetLocalizedDescription() const {
    return FormatList(Translate(DescriptionKey), DescriptionValues());
}

// A fraction of 0.125 becomes 1250, then 12.5; anything finer than a hundredth of a per cent is
// lost.
Value BaseItemData::Percent(float fraction) {
    // Rounded to hundredths, or 0.15 would read 15.000001.
    return static_cast<float>(RoundToInt(fraction * 10000)) / 100;
}

} // namespace tarnhold
