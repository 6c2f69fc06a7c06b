#include "engine/ui/controls/Slider.h"

#include "engine/ui/Image.h"

namespace tarnhold {

DESCRIBE(Slider) {
    schema.Base<PointerTarget>();
    FIELDS(OnChanged, OnReleased, Min, Max, WholeNumbers, _fill, _knob);
    schema.Field<&Slider::_value>("Value");
    OPERATIONS(SetValue);
}

void Slider::SetValue(float value) {
    const float before = _value;
    SetValueSilently(value);
    if (_value != before) OnChanged(_value);
}

void Slider::SetValueSilently(float value) {
    _value = Clamp(WholeNumbers ? std::round(value) : value, Min, Max);
    const float share = InverseLerp(Min, Max, _value);
    if (_fill) _fill->FillAmount = share;
    if (_knob) _knob->Anchor = Anchor::At({share, 0.5f});
}

void Slider::OnDrag(Vec2 screenPoint) {
    const UiRect& track = _knob ? _knob->Object().Parent()->Require<UiRect>() : Frame();
    SetValue(Lerp(Min, Max, InverseLerp(track.Bounds().Min.x, track.Bounds().Max.x, track.FromScreen(screenPoint).x)));
}

} // namespace tarnhold
