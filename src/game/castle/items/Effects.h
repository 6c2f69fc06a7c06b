#pragma once

#include "core/Codec.h"

namespace tarnhold {

/// The stats that a castle's materials change. The two cooldowns are lowered, the others raised.
NAMED_ENUM(EffectType, TroopHealth, TroopAttackPower, TroopMovementSpeed, TroopSiegePower, WeaponCooldown = 100,
           WeaponImpactDamage, WeaponHealth, SpellCooldown = 200);

/// A small set of stat modifiers; each is a fraction, 0.1 for ten per cent. Data writes `{TroopHealth: 0.1}`.
class Effects final {
public:
    Effects() = default;
    explicit Effects(OrderedMap<EffectType, float> modifiers) : _effectLookup(std::move(modifiers)) {}

    /// `value`, raised or lowered by a room's own modifier and its castle's. Nothing is clamped.
    static float CalculatePositiveModifierResult(const Effects& local, const Effects& global, EffectType type,
                                                 float value);
    static float CalculateNegativeModifierResult(const Effects& local, const Effects& global, EffectType type,
                                                 float value);

    /// 0 when the set does not change this stat.
    float GetEffect(EffectType type) const { return _effectLookup.ValueOr(type); }
    void AddEffects(const Effects& other);
    void NullifyEffects() { _effectLookup.clear(); }

private:
    /// Data writes the set as a map, so the designer's list and the lookup built from it are one.
    OrderedMap<EffectType, float> _effectLookup;
};

template <>
struct Codec<Effects> {
    static void Read(Effects& target, const Value& value, Reader& reader);
};

} // namespace tarnhold
