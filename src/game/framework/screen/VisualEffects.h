#pragma once

#include "engine/animation/Curve.h"
#include "game/framework/core/ImmortalSingletonBase.h"

namespace tarnhold {

class Label;

/// Two short interface animations, for the caller to run as its own routines. Each runs once at a time in the whole
/// game: a second request does nothing. One that is stopped half way leaves its label or icon as it is.
class VisualEffects final : public ImmortalSingletonBase<VisualEffects> {
public:
    static void Describe(Schema<VisualEffects>& schema);

    /// The label turns red and throbs for a second.
    Routine InsufficientResourcesEffect(Handle<Label> label);
    /// For a caller whose routine was stopped, so that the effect can run again.
    void EndInsufficientResourceEffect() { _insufficientResourcesEffectActive = false; }

    /// The icon swells and shrinks for two seconds.
    Routine IconPulsing_1(Handle<SceneObject> icon);

    bool IconPulsing = false;

private:
    Color _insufficientResourcesColor;
    /// What is added to the font size, and to the icon's scale, where the curves are 1.
    float _fontSizeGrowthInInsufficientResources = 0;
    float _pulsingMagnitude_1 = 0;
    /// Over seconds, and over 0..1.
    Curve _insufficientResourcesAnimCurve;
    Curve _imagePulsingCurve_1;

    bool _insufficientResourcesEffectActive = false;
};

} // namespace tarnhold
