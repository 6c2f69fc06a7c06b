#pragma once

#include "engine/animation/Curve.h"
#include "game/battle/spells/SpellInterior.h"

namespace tarnhold {

class ArcaneBubbleItemData;
class ArcaneBubbleShield;

/// A room that raises a bubble around itself, which grows, throws shots back for a time, and shrinks again.
class ArcaneBubble final : public SpellInterior {
public:
    static void Describe(Schema<ArcaneBubble>& schema);

    void Initialize(tarnhold::CastleRoom& room) override;
    void UseAbility() override { ActivateBubble(); }
    /// Raises the bubble, if it is ready and the fight is on.
    void ActivateBubble();
    /// Also makes a raised bubble shrink.
    void Stun(float amount) override;
    /// A negative amount shortens this raising and every later one; a positive one does nothing.
    void ChangeRemainingTime(float amount);
    /// Ready again, for the next castle of a gauntlet.
    void ResetInterior();

    /// The cooldown begins only with the shrinking, so the first also holds while the bubble grows and stands.
    bool ShieldUpOrReadyToUse() const;
    bool ShieldReadyToUse() const { return ShieldUpOrReadyToUse() && !_activated; }
    /// The full-grown bubble's radius. Only in battle.
    float MaxSize() const;

private:
    /// The values of the room animator's "state".
    enum class AnimatorStates { None, ToActivated, ToCooldown, ToReady };

    void OnUpdate() override;
    void OnDisable() override;
    float BaseCooldownTime() const override;
    bool IsCasting() const override { return _activated; }

    void Grow();
    void Shrink();
    void Animate(AnimatorStates state, float speed = 1);

    Template _bubbleTemplate;
    Curve _growthCurve;
    Handle<Animator> _roomAnimator;

    /// Also the growth speed and size, read where they are needed; only the shield time is copied, as arcane shots
    /// change it. The bubble's own shield takes the colours, and holds its colliders and renderers.
    const ArcaneBubbleItemData* _arcaneBubbleData = nullptr;
    Handle<ArcaneBubbleShield> _bubble;
    AnimatorStates _shownState = AnimatorStates::None;
    bool _activated = false;
    /// The place on the growth curve.
    float _scaleT = 0;
    /// Seconds since the raising, and from the raising to the shrinking.
    float _timer = 0;
    float _shieldTime = 0;
};

} // namespace tarnhold
