#pragma once

#include "game/battle/spells/SpellInterior.h"

namespace tarnhold {

class BlackHoleEffect;
class BlackHoleItemData;

/// A room that opens a vortex by itself, whenever its `BlackHoleThreatDetector` sees a shot.
class BlackHole final : public SpellInterior {
public:
    static void Describe(Schema<BlackHole>& schema);

    void Initialize(tarnhold::CastleRoom& room) override;
    /// Nobody can call the vortex up.
    void UseAbility() override {}
    /// Also makes an open vortex shrink.
    void Stun(float amount) override;

    bool IsActivated() const override { return _activated; }
    bool BlackHoleReadyToUse() const { return CoolDown <= 0; }

    /// Opens a vortex there, unless one is open or the room is cooling down.
    void ActivateBlackHole(Vec2 targetPosition);
    /// The vortex has shrunk away; the cooldown begins.
    void OnBlackHoleDespawned();
    /// Closed and ready again, for the next castle of a gauntlet.
    void ResetInterior();

private:
    void OnUpdate() override;
    void OnDisable() override;
    float BaseCooldownTime() const override;
    bool IsCasting() const override { return _activated; }
    void Close();

    Template _vortexTemplate;

    const BlackHoleItemData* _blackHoleData = nullptr;
    Handle<BlackHoleEffect> _activeEffect;
    bool _activated = false;
};

} // namespace tarnhold
