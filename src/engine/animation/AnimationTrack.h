#pragma once

#include "engine/animation/AnimatedProperty.h"
#include "engine/animation/Keyframes.h"

namespace tarnhold {

/// The keys of one property of one object.
class AnimationTrack final {
public:
    /// All tracks of one animator share the `AnimatedObject` of each object.
    using Cast = std::vector<std::shared_ptr<AnimatedObject>>;

    /// `target` is `Object.property`, or only the property for the animator's own object.
    AnimationTrack(std::string_view target, const Value& keys, Ease defaultEase, Cast& cast, Reader& reader);

    float Length() const { return _keys.Length(); }

    /// Notes the property's present value as the one at rest, and puts that back.
    void NoteRest() { _rest = Present(); }
    void Restore() const { Set(_rest); }
    /// Notes the present value as the one that `Apply` blends from.
    void NoteBlendStart() { _blendStart = Present(); }
    /// `weight` goes from 0, the blend's start, to 1, the keys alone.
    void Apply(float time, float weight) const;

private:
    using Sample = AnimatedProperty::Sample;

    Sample Present() const { return _target->Object ? _property->Get(*_target) : Sample(0); }
    void Set(Sample sample) const;

    std::shared_ptr<AnimatedObject> _target;
    const AnimatedProperty* _property = nullptr;
    Keyframes<Sample> _keys;
    Sample _rest{0};
    Sample _blendStart{0};
};

} // namespace tarnhold
