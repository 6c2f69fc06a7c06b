#pragma once

#include "game/castle/interiors/ActiveInteriorBase.h"

namespace tarnhold {

/// A room with a spell whose `CoolDown` counts down to zero.
class SpellInterior : public ActiveInteriorBase {
public:
    static void Describe(Schema<SpellInterior>& schema);

    void CheckEffects() final;
    /// Adds to the cooldown, up to its full length.
    void Stun(float amount) override;
    void UpdateStatusDisplay() override;

protected:
    /// Before the modifiers of the room and the castle.
    virtual float BaseCooldownTime() const = 0;
    /// The bar stays empty meanwhile.
    virtual bool IsCasting() const { return false; }

    void CountDown() { CoolDown = std::max(0.0f, CoolDown - Time::Delta()); }
    /// True from the moment that a side has lost.
    static bool IsBattleDecided();

private:
    bool _barIsIdle = false;
};

} // namespace tarnhold
