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
    Tween _glide;
};

} // namespace tarnhold
