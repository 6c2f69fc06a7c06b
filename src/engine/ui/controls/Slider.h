#pragma once

#include "engine/scene/Action.h"
#include "engine/ui/controls/PointerTarget.h"

namespace tarnhold {

class Image;

/// Chooses a number by tapping or dragging along a track.
class Slider final : public PointerTarget {
public:
    static void Describe(Schema<Slider>& schema);

    float CurrentValue() const { return _value; }
    /// Limited to the range. Runs `OnChanged` when the value changes.
    void SetValue(float value);
    void SetValueSilently(float value);

    /// Gets the new value.
    Action OnChanged;
    /// The player has let go.
    Action OnReleased;
    float Min = 0;
    float Max = 1;
    bool WholeNumbers = false;

    bool IsTappable() const override { return IsActiveAndEnabled(); }

private:
    void OnEnable() override { SetValueSilently(_value); }
    void OnPointerDown(Vec2 screenPoint) override { OnDrag(screenPoint); }
    void OnPointerUp() override { OnReleased(); }
    bool WantsDrag(Vec2) const override { return true; }
    void OnDrag(Vec2 screenPoint) override;

    float _value = 0;
    Handle<Image> _fill;
    /// Travels from one side of its parent, the track, to the other.
    Handle<UiRect> _knob;
};

} // namespace tarnhold
