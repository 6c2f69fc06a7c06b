#pragma once

#include "engine/scene/Component.h"

namespace tarnhold {

class BlackHole;

/// A black hole room's trigger: whatever flies into it calls up the vortex.
class BlackHoleThreatDetector final : public Component {
public:
    static void Describe(Schema<BlackHoleThreatDetector>& schema);

    /// Somewhere in the air over the far half of the field, clear of the enemy's rooms if that can be found.
    Vec2 SampleSuitableRandomSpawnPosition() const;

private:
    void OnTriggerBegin(const Contact& contact) override;

    Handle<BlackHole> _blackHole;
};

} // namespace tarnhold
