#pragma once

#include "core/Codec.h"

namespace tarnhold {

/// A set of physics layers (see `PhysicsLayers`). Data writes a layer's name or a list of them.
class LayerMask final {
public:
    LayerMask() = default;

    /// Throws `DataError` for an unknown layer.
    static LayerMask Of(std::initializer_list<std::string_view> layers);
    static LayerMask All() { return LayerMask(~0u); }

    void Add(int layerIndex) { _bits |= 1u << layerIndex; }
    bool Contains(int layerIndex) const { return (_bits >> layerIndex & 1) != 0; }

private:
    explicit LayerMask(uint32_t bits) : _bits(bits) {}

    uint32_t _bits = 0;
};

template <>
struct Codec<LayerMask> {
    static void Read(LayerMask& target, const Value& value, Reader& reader);
};

} // namespace tarnhold
