#pragma once

#include "game/battle/spells/BlackHoleEffect.h"

namespace tarnhold {

/// Tells a vortex which bodies enter and leave one of its rings.
class BlackHoleCatcher final : public Component {
public:
    static void Describe(Schema<BlackHoleCatcher>& schema);

private:
    void OnTriggerBegin(const Contact& contact) override;
    void OnTriggerEnd(const Contact& contact) override;

    Handle<BlackHoleEffect> _blackHole;
    BlackHoleRingType _ringType = BlackHoleRingType::OuterRing;
};

} // namespace tarnhold
