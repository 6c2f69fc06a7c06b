/*
 * Animates a label or an icon frame by frame from a curve and puts the saved look back at the end.
 * Each effect takes its flag before it touches anything and gives it back after the restore, so a
 * second request ends at once and never saves a half-animated size as the normal one.
 */
#include "game/framework/screen/VisualEffects.h"

#include "engine/ui/Label.h"

namespace tarnhold {
namespace {

constexpr float WarningTime = 1;
constexpr float PulseTime = 2;

} // namespace

DESCRIBE(VisualEffects) {
    FIELDS(_insufficientResourcesColor, _fontSizeGrowthInInsufficientResources, _insufficientResourcesAnimCurve,
           _imagePulsingCurve_1, _pulsingMagnitude_1);
}

Routine VisualEffects::InsufficientResourcesEffect(Handle<Label> label) {
    if (std::exchange(_insufficientResourcesEffectActive, true)) co_return;
    const Color color = std::exchange(label->Color, _insufficientResourcesColor);
    const float size = label->FontSize;
    for (float time = 0; time < WarningTime;) {
        time += Time::Delta();
        label->FontSize =
            size + _fontSizeGrowthInInsufficientResources * _insufficientResourcesAnimCurve.Evaluate(time);
        co_await NextFrame();
    }
    label->FontSize = size;
    label->Color = color;
    _insufficientResourcesEffectActive = false;
}

Routine VisualEffects::IconPulsing_1(Handle<SceneObject> icon) {
    if (std::exchange(IconPulsing, true)) co_return;
    const Vec2 scale = icon->LocalScale();
    for (float time = 0; time < PulseTime;) {
        time += Time::Delta();
        // The last step usually overshoots: at time 2.01 the ratio 1.005 is clamped to 1, which
        // keeps it on the curve.
        icon->SetLocalScale(scale + _pulsingMagnitude_1 * _imagePulsingCurve_1.Evaluate(Clamp01(time / PulseTime)));
        co_await NextFrame();
    }
    icon->SetLocalScale(scale);
    IconPulsing = false;
}

} // namespace tarnhold
