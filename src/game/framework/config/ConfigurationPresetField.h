#pragma once

#include "game/framework/config/ConfigurationPreset.h"

namespace tarnhold {

namespace detail {

using PresetFieldDescriber = void (*)(Schema<ConfigurationPreset>& schema, const char* name);
void AddPresetField(const char* name, PresetFieldDescriber describe);

} // namespace detail

/// Makes one field of `ConfigurationPreset` known to data. The preset only declares the fields that hold the data
/// assets of later layers; each such layer describes them where their asset types are complete, in a source file of
/// its own, with `PRESET_FIELDS` as a `Describe` does with `FIELDS`:
///     PRESET_FIELDS(CastlePhysics, ItemDataStore);
/// Each goes by its own name, which must be one that `ConfigurationPreset` lists; its data keeps the order of that
/// list.
template <auto Member>
struct ConfigurationPresetField final {
    explicit ConfigurationPresetField(const char* name) {
        detail::AddPresetField(
            name, [](Schema<ConfigurationPreset>& schema, const char* field) { schema.template Field<Member>(field); });
    }
};

} // namespace tarnhold

/// Up to 64 members at a time, at namespace scope.
#define PRESET_FIELDS(...) TARNHOLD_EXPAND(TARNHOLD_PRESET_FIELDS(__VA_ARGS__)) static_assert(true)

#define TARNHOLD_PRESET_FIELDS_AGAIN() TARNHOLD_PRESET_FIELDS
#define TARNHOLD_PRESET_FIELDS(member, ...)                                                                            \
    const ::tarnhold::ConfigurationPresetField<&::tarnhold::ConfigurationPreset::member> TARNHOLD_JOIN(member, Field){ \
        #member};                                                                                                      \
    __VA_OPT__(TARNHOLD_PRESET_FIELDS_AGAIN TARNHOLD_PARENTHESES(__VA_ARGS__))
