/*
 * Builds layer masks from names, in code or data, by setting the bit of each name's index in
 * `PhysicsLayers`.
 */
#include "engine/physics/LayerMask.h"

#include "engine/physics/PhysicsLayers.h"

namespace tarnhold {

LayerMask LayerMask::Of(std::initializer_list<std::string_view> layers) {
    LayerMask mask;
    for (const std::string_view name : layers) mask.Add(PhysicsLayers::Get().IndexOf(name));
    return mask;
}

void Codec<LayerMask>::Read(LayerMask& target, const Value& value, Reader& reader) {
    // Data replaces a default mask instead of adding to it.
    target = {};
    for (const Value& name : FromValue<std::vector<Value>>(value, reader))
        target.Add(PhysicsLayers::Get().IndexOf(name));
}

} // namespace tarnhold
