#pragma once

#include "engine/physics/LayerMask.h"
#include "engine/scene/Asset.h"

namespace tarnhold {

/// The physics layers and which of them meet, from the asset of the same name.
class PhysicsLayers final : public Asset {
public:
    static void Describe(Schema<PhysicsLayers>& schema);
    static const PhysicsLayers& Get();

    /// Throws `DataError` for an unknown layer.
    int IndexOf(const Value& name) const;
    bool Meet(int first, int second) const { return _matrix[first].Contains(second); }

private:
    void OnLoaded() override;

    /// Every layer, with those that it meets. A pair need only be listed on one side.
    OrderedMap<std::string, std::vector<Value>> _layers;
    std::array<LayerMask, 32> _matrix;
};

} // namespace tarnhold
