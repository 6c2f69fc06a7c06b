#pragma once

#include "core/TypeInfo.h"
#include "engine/scene/Pose.h"

namespace tarnhold {

struct ComponentPlan {
    const TypeInfo* Type = nullptr;
    Value Fields;
    bool Enabled = true;
};

/// An object of a scene or template with all nesting, parameters and overrides worked out.
struct ObjectPlan {
    std::string Name;
    std::string Tag;
    std::string Layer = "Default";
    Pose LocalPose;
    bool Active = true;
    std::vector<ComponentPlan> Components;
    std::vector<ObjectPlan> Children;
};

} // namespace tarnhold
