#pragma once

#include "game/castle/interiors/InteriorBase.h"

namespace tarnhold {

/// An interior with an ability for battle, and a bar that shows the player how ready it is.
class ActiveInteriorBase : public InteriorBase {
public:
    static void Describe(Schema<ActiveInteriorBase>& schema);

    void Initialize(tarnhold::CastleRoom& room) override;

    virtual void UseAbility() = 0;
    virtual void UpdateStatusDisplay() = 0;

    /// Whether a press began on it in this frame.
    bool InteriorTouched() const;

    /// In seconds: the full cooldown, what is left of it, and a delay after the ability.
    float CooldownTime = 0;
    float CoolDown = 0;
    float EndDelay = 0;
    /// Chosen by the touch driver.
    bool Selected = false;

protected:
    /// Shows the bar filled to `fraction`.
    void SetAnimationStateToCooldown(float fraction);
    /// Shows the bar full and ready.
    void SetAnimationStateToIdle();
    static float AnimationStateValue(float current, float max) { return current / max; }
    void SetCasting(bool on);

private:
    Handle<Animator> _cooldownAnimator;
    Handle<SceneObject> _battleFrameBar;
};

} // namespace tarnhold
