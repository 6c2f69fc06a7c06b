/*
 * Writes the power figures as text at once and moves the fill bar to the matching fraction,
 * directly or through a tween that the next call stops.
 */
#include "game/castle/builder/CastlePowerBarController.h"

#include "engine/Widgets.h"

namespace tarnhold {

DESCRIBE(CastlePowerBarController) {
    FIELDS(FillBar, CurrentValueText, MaxValueText, ValueChangeAnimationCurve, ValueChangeAnimationLength,
           _withinBudgetColor, _overBudgetColor);
}

void CastlePowerBarController::SetPower(int current, int max, bool instant) {
    CurrentValueText->Text = std::to_string(current);
    MaxValueText->Text = std::to_string(max);
    FillBar->Tint = current > max ? _overBudgetColor : _withinBudgetColor;

    // A budget of zero or less fills the bar instead of dividing by it; 30 of 40 gives 0.75, and
    // 50 of 40 is clamped to 1.
    const float target = max > 0 ? Clamp01(static_cast<float>(current) / static_cast<float>(max)) : 1;
    _glide.Stop();
    if (instant) return FillBar->SetFillAmount(target);
    const auto glide = [this, start = FillBar->FillAmount, target](float t) {
        FillBar->FillAmount = Lerp(start, target, t);
    };
    _glide = Tween::Run(*this, ValueChangeAnimationLength, glide).With(ValueChangeAnimationCurve);
}

} // namespace tarnhold
