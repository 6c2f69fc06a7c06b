/*
 * Numbers the layers by their order in the asset and turns their lists of partners into a matrix
 * of bits when it is loaded, so that `Meet` need not compare names.
 */
#include "engine/physics/PhysicsLayers.h"

namespace tarnhold {

DESCRIBE(PhysicsLayers) {
    FIELDS(_layers);
}

const PhysicsLayers& PhysicsLayers::Get() {
    static const PhysicsLayers& layers = Load<PhysicsLayers>("PhysicsLayers");
    return layers;
}

int PhysicsLayers::IndexOf(const Value& name) const {
    int index = 0;
    for (const auto& layer : _layers) {
        if (layer.first == name.AsText()) return index;
        ++index;
    }
    name.Fail("there is no physics layer " + name.AsText());
}

void PhysicsLayers::OnLoaded() {
    // Checked before anything is written, since the matrix has one row, and each mask one bit, for
    // 32 layers.
    if (_layers.size() > _matrix.size()) throw DataError("there are too many physics layers");
    for (const auto& [name, partners] : _layers) {
        const int layer = IndexOf(name);
        for (const Value& partnerName : partners) {
            const int partner = IndexOf(partnerName);
            // Set both ways, so a pair listed on one side meets from either. Listing it twice
            // changes nothing.
            _matrix[layer].Add(partner);
            _matrix[partner].Add(layer);
        }
    }
}

} // namespace tarnhold
