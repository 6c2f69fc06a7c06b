#pragma once

#include "engine/Scene.h"
#include "engine/animation/Tween.h"

namespace tarnhold {

class Image;
class Label;

/// Shows the castle's power against its budget. The numbers jump and the bar glides.
class CastlePowerBarController final : public Component {
public:
    static void Describe(Schema<CastlePowerBarController>& schema);

    /// A score over the budget shows a full bar in the warning colour.
    void SetPower(int current, int max, bool instant = false);

    Handle<Image> FillBar;
    Handle<Label> CurrentValueText;
    Handle<Label> MaxValueText;
    Curve ValueChangeAnimationCurve;
    /// Seconds.
    float ValueChangeAnimationLength = 0.5f;

private:
    Color _withinBudgetColor;
    Color _overBudgetColor;
    /// The change in progress, from the fraction shown when the power changed to the new one. It holds that start and
    /// target, the bar holds the fraction shown now and the texts the score and budget, so no fields copy them.
    Tween _glide;
};

} // namespace tarnhold
