#pragma once

#include "engine/scene/ObjectPlan.h"
#include "engine/scene/SceneObject.h"

#include <span>

namespace tarnhold {

/// Makes objects from plans and sets their fields. They stay dormant until `Activate`, and are taken away again if it
/// is never called: that is how data is checked without running it.
class ObjectBuilder final {
public:
    /// Throws `DataError`.
    ObjectBuilder(std::span<const ObjectPlan> plans, SceneObject* parent);
    ~ObjectBuilder();
    ObjectBuilder(const ObjectBuilder&) = delete;
    ObjectBuilder& operator=(const ObjectBuilder&) = delete;

    const std::vector<SceneObject*>& Roots() const { return _roots; }
    /// Runs `OnCreate` and `OnEnable`, in child order.
    void Activate();

private:
    struct Unread {
        Component* Target;
        const ComponentPlan* Plan;
    };

    static SceneObject* Build(const ObjectPlan& plan, SceneObject* parent, std::vector<Unread>& unread);
    static void Free(SceneObject* object);
    void Discard();

    std::vector<SceneObject*> _roots;
};

} // namespace tarnhold
