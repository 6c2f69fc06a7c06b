#pragma once

#include "engine/animation/Keyframes.h"
#include "engine/scene/SceneObject.h"

#include <glm/vec4.hpp>

namespace tarnhold {

struct AnimatedProperty;

/// The keys of one property of one object.
class AnimationTrack final {
public:
    /// `target` is `Object.property`, or only the property for the animator's own object.
    AnimationTrack(const std::string& target, const Value& keys, Ease defaultEase, Reader& reader);

    float Length() const { return _keys.Length(); }

    /// Notes the property's present value as the one at rest, and puts that back.
    void NoteRest();
    void Restore() const;
    /// Notes the present value as the one that `Apply` blends from.
    void NoteBlendStart();
    /// `weight` goes from 0, the blend's start, to 1, the keys alone.
    void Apply(float time, float weight) const;

private:
    /// Room for the widest property, a colour.
    using Sample = glm::vec4;

    Handle<SceneObject> _object;
    const AnimatedProperty* _property = nullptr;
    Keyframes<Sample> _keys;
    Sample _rest{0};
    Sample _blendStart{0};
};

} // namespace tarnhold
