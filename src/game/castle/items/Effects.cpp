/*
 * Combines stat modifiers and applies them to a value.
 */
#include "game/castle/items/Effects.h"

namespace tarnhold {

// The two modifiers are added, not compounded: 0.1 and 0.2 turn 50 into 65.
float Effects::CalculatePositiveModifierResult(const Effects& local, const Effects& global, EffectType type,
                                               float value) {
    return ((1 + local.GetEffect(type)) + global.GetEffect(type)) * value;
}

// Modifiers of 0.1 and 0.2 turn 10 into 7; a sum above 1 makes the result negative.
float Effects::CalculateNegativeModifierResult(const Effects& local, const Effects& global, EffectType type,
                                               float value) {
    return ((1 - local.GetEffect(type)) - global.GetEffect(type)) * value;
}

void Effects::AddEffects(const Effects& other) {
    for (const auto& [type, modifier] : other._effectLookup) _effectLookup[type] += modifier;
}

// Replaces the whole set, so earlier modifiers do not survive a read.
void Codec<Effects>::Read(Effects& target, const Value& value, Reader& reader) {
    target = Effects(FromValue<OrderedMap<EffectType, float>>(value, reader));
}

} // namespace tarnhold
