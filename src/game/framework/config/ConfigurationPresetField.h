#pragma once

#include "game/framework/config/ConfigurationPreset.h"

namespace tarnhold {

namespace detail {

using PresetFieldDescriber = void (*)(Schema<ConfigurationPreset>& schema, const char* name);
void AddPresetField(const char* name, PresetFieldDescriber describe);

} // namespace detail

/// Makes one field of `ConfigurationPreset` known to data. The preset only declares the fields that hold the data
/// assets of later layers; each such layer describes them where their asset types are complete, with a static object
/// in a source file of its own:
///     const ConfigurationPresetField<&ConfigurationPreset::CastlePhysics> CastlePhysicsField{"CastlePhysics"};
/// The name must be one that `ConfigurationPreset` lists; its data keeps the order of that list.
template <auto Member>
struct ConfigurationPresetField final {
    explicit ConfigurationPresetField(const char* name) {
        detail::AddPresetField(
            name, [](Schema<ConfigurationPreset>& schema, const char* field) { schema.template Field<Member>(field); });
    }
};

} // namespace tarnhold
