#pragma once

#include "engine/Scene.h"
#include "engine/animation/Curve.h"

namespace tarnhold {

class Image;
class Label;

/// Shows the chest points against their cap, and glides to each new value.
class ChestPointsBarControl final : public Component {
public:
    static void Describe(Schema<ChestPointsBarControl>& schema);

private:
    void OnEnable() override;
    void OnUpdate() override;
    Routine Glide();
    void Show(float points);

    Handle<Image> _fillBar;
    Handle<Label> _chestPointsText;
    /// Over 0..1.
    Curve _deltaCurve;

    float _chestPoints = 0;
    /// Running while the bar animates, in place of a flag that says so.
    RoutineHandle _glide;
};

} // namespace tarnhold
