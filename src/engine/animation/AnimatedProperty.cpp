/*
 * Lets animations read and set parts of a scene object by name. A constant table pairs each name
 * with functions that parse a value, get the current one and store a new one, with numbers, pairs
 * and colours alike carried as a four-part `Sample`. The templates take a selector that returns a
 * reference to the part in question, and the type of that reference chooses the `ToSample` and
 * `Store` overloads.
 */
#include "engine/animation/AnimatedProperty.h"

#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace tarnhold {
namespace {

using Sample = AnimatedProperty::Sample;

// Unused parts are zero, and the matching `Store` reads back only the parts that were filled.
Sample ToSample(float number) {
    return {number, 0, 0, 0};
}
Sample ToSample(Vec2 pair) {
    return {pair, 0, 0};
}
Sample ToSample(Color color) {
    return {color.R, color.G, color.B, color.A};
}

void Store(float& number, Sample sample) {
    number = sample.x;
}
void Store(Vec2& pair, Sample sample) {
    pair = Vec2(sample);
}
void Store(Color& color, Sample sample) {
    color = {sample.x, sample.y, sample.z, sample.w};
}

template <class T>
Sample ReadAs(const Value& value) {
    // Strict, as for other designer data, so a mistyped key inside a value is an error.
    return ToSample(FromValue<T>(value, Reader::Mode::Strict));
}

/// The type of the field that `Select` picks from a `Whole`.
template <auto Select, class Whole>
using FieldOf = std::remove_reference_t<std::invoke_result_t<decltype(Select), Whole&>>;

// Works on a copy of the pose and sets it back whole, so storing "x" leaves y, rotation and scale
// as they were.
template <auto Select>
constexpr AnimatedProperty OfPose(std::string_view name) {
    return {name, ReadAs<FieldOf<Select, Pose>>,
            [](const AnimatedObject& target) {
                Pose pose = target.Object->LocalPose();
                return ToSample(Select(pose));
            },
            [](AnimatedObject& target, Sample sample) {
                Pose pose = target.Object->LocalPose();
                Store(Select(pose), sample);
                target.Object->SetLocalPose(pose);
            }};
}

// An offset is added to the position instead of replacing it. Going from offset 0 to 3 moves the
// object by 3, and then to 5 by 2 more, so movement from elsewhere in between is kept. This needs
// the same `AnimatedObject` from sample to sample, as it remembers the offset already applied.
template <auto Select>
constexpr AnimatedProperty OfOffset(std::string_view name) {
    return {name, ReadAs<FieldOf<Select, Vec2>>,
            [](const AnimatedObject& target) {
                Vec2 offset = target.Offset;
                return ToSample(Select(offset));
            },
            [](AnimatedObject& target, Sample sample) {
                // Taken before `Store` overwrites it, since only the difference is applied.
                const Vec2 before = target.Offset;
                Store(Select(target.Offset), sample);
                target.Object->SetLocalPosition(target.Object->LocalPosition() + (target.Offset - before));
            }};
}

// The selector returns a reference into the live component, so storing needs no step to set it
// back. The component is looked up anew on each call.
template <auto Select>
constexpr AnimatedProperty OfComponent(std::string_view name) {
    return {name, ReadAs<FieldOf<Select, SceneObject>>,
            [](const AnimatedObject& target) { return ToSample(Select(*target.Object)); },
            [](AnimatedObject& target, Sample sample) { Store(Select(*target.Object), sample); }};
}

// The first match decides: an object with both an image and a label has only the image tinted.
Color& ColorOf(SceneObject& object) {
    if (auto* image = object.Get<Image>()) return image->Tint;
    if (auto* label = object.Get<Label>()) return label->Color;
    return object.Require<SpriteRenderer>().Color;
}

// A `UiRect` or `SortingGroup` goes before the object's own colour. Only without both do "alpha"
// and "color" touch the same number.
float& AlphaOf(SceneObject& object) {
    if (auto* frame = object.Get<UiRect>()) return frame->Alpha;
    if (auto* group = object.Get<SortingGroup>()) return group->Opacity;
    return ColorOf(object).A;
}

float& FillOf(SceneObject& object) {
    if (auto* image = object.Get<Image>()) return image->FillAmount;
    return object.Require<SpriteRenderer>().FillAmount;
}

// The flag travels as 0 or 1. A blended sample counts as active above one half, so 0.5 itself
// switches the object off.
constexpr AnimatedProperty Active{
    "active", [](const Value& value) { return ToSample(value.AsBool()); },
    [](const AnimatedObject& target) { return ToSample(target.Object->IsActiveSelf()); },
    [](AnimatedObject& target, Sample sample) { target.Object->SetActive(sample.x > 0.5f); }};

// "position" and "x" reach the same number, as do "scale" and "scaleX"; if an animation drives
// both, the one stored last wins.
constexpr AnimatedProperty Properties[] = {
    OfPose<[](Pose& pose) -> Vec2& { return pose.Position; }>("position"),
    OfPose<[](Pose& pose) -> float& { return pose.Position.x; }>("x"),
    OfPose<[](Pose& pose) -> float& { return pose.Position.y; }>("y"),
    OfPose<[](Pose& pose) -> float& { return pose.Rotation; }>("rotation"),
    OfPose<[](Pose& pose) -> Vec2& { return pose.Scale; }>("scale"),
    OfPose<[](Pose& pose) -> float& { return pose.Scale.x; }>("scaleX"),
    OfPose<[](Pose& pose) -> float& { return pose.Scale.y; }>("scaleY"),
    OfOffset<[](Vec2& offset) -> Vec2& { return offset; }>("offset"),
    OfOffset<[](Vec2& offset) -> float& { return offset.x; }>("offsetX"),
    OfOffset<[](Vec2& offset) -> float& { return offset.y; }>("offsetY"),
    OfComponent<ColorOf>("color"),
    OfComponent<AlphaOf>("alpha"),
    OfComponent<FillOf>("fill"),
    Active,
};

} // namespace

const AnimatedProperty* AnimatedProperty::Find(std::string_view name) {
    const auto property = std::ranges::find(Properties, name, &AnimatedProperty::Name);
    // The result points into the constant table, so it stays valid for as long as the program
    // runs.
    return property == std::end(Properties) ? nullptr : property;
}

} // namespace tarnhold
