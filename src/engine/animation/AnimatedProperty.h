#pragma once

#include "engine/scene/SceneObject.h"

#include <glm/vec4.hpp>

namespace tarnhold {

/// An object as something that animates it knows it.
struct AnimatedObject {
    Handle<SceneObject> Object;
    /// How far it has been moved from its place. Offsets are applied as differences, so that layout or other code may
    /// move the object meanwhile.
    Vec2 Offset{0};
};

/// Something about an object that can be animated, such as `rotation` or `alpha`.
struct AnimatedProperty {
    /// Room for the widest property, a colour.
    using Sample = glm::vec4;

    /// Null when there is none of that name.
    static const AnimatedProperty* Find(std::string_view name);

    std::string_view Name;
    Sample (*Read)(const Value& value);
    /// Both throw when the object lacks the component that has the property.
    Sample (*Get)(const AnimatedObject& target);
    void (*Set)(AnimatedObject& target, Sample sample);
};

} // namespace tarnhold
