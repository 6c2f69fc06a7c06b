/*
 * Builds object trees from plans in two passes: first all objects and components, then the
 * components' fields. The builder owns the roots until `Activate` hands them over, and otherwise
 * frees them.
 */
#include "engine/scene/ObjectBuilder.h"

#include "engine/scene/SceneReader.h"

namespace tarnhold {

ObjectBuilder::ObjectBuilder(std::span<const ObjectPlan> plans, SceneObject* parent) {
    std::vector<Unread> unread;
    for (const ObjectPlan& plan : plans) _roots.push_back(Build(plan, parent, unread));
    try {
        // Fields are read after the last object exists, so they can refer to objects that come
        // later in the plans.
        for (const auto& [component, plan] : unread) {
            SceneReader reader(component->Object(), _roots);
            plan->Type->Read(dynamic_cast<void*>(component), plan->Fields, reader);
        }
    } catch (...) {
        // A constructor that throws gets no destructor call, so the cleanup has to happen here.
        Discard();
        throw;
    }
}

ObjectBuilder::~ObjectBuilder() {
    Discard();
}

void ObjectBuilder::Activate() {
    std::vector<Component*> affected;
    // Emptying the list leaves the destructor nothing to free. Callbacks wait until activity has
    // spread through all the roots.
    for (SceneObject* root : std::exchange(_roots, {})) root->SpreadActivity(affected);
    for (Component* component : affected) component->Refresh();
}

SceneObject* ObjectBuilder::Build(const ObjectPlan& plan, SceneObject* parent, std::vector<Unread>& unread) {
    auto* object = new SceneObject(plan.Name);
    object->_tag = plan.Tag;
    object->_layer = plan.Layer;
    object->_local = plan.LocalPose;
    object->_activeSelf = plan.Active;
    object->Link(parent);
    for (const ComponentPlan& component : plan.Components)
        unread.push_back({object->Attach(*component.Type, component.Enabled), &component});
    for (const ObjectPlan& child : plan.Children) Build(child, object, unread);
    return object;
}

void ObjectBuilder::Free(SceneObject* object) {
    for (SceneObject* child : object->_children) Free(child);
    delete object;
}

void ObjectBuilder::Discard() {
    for (SceneObject* root : std::exchange(_roots, {})) {
        root->Unlink();
        Free(root);
    }
}

} // namespace tarnhold
