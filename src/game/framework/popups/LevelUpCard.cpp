/*
 * Registers the card's fields, and joins its prefix to the cached text for the amount.
 */
#include "game/framework/popups/LevelUpCard.h"

#include "engine/ui/Label.h"
#include "game/framework/displays/FloatStringCache.h"

namespace tarnhold {

DESCRIBE(LevelUpCard) {
    FIELDS(Type, _value, _prefix);
}

void LevelUpCard::SetValue(int value) {
    _value->Text = _prefix + FloatStringCache::Get(static_cast<float>(value));
}

} // namespace tarnhold
