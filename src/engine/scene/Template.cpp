/*
 * Makes copies of a described tree: ObjectBuilder builds the objects from the plan, and Activate
 * comes last, once the copy is in place.
 */
#include "engine/scene/Template.h"

#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/TemplateLibrary.h"

namespace tarnhold {

Template Template::Named(std::string_view name) {
    return Template(&TemplateLibrary::Shared().Plan(name));
}

const ObjectPlan& Template::Plan() const {
    if (!_plan) throw std::logic_error("A template was never set");
    return *_plan;
}

const std::string& Template::Name() const {
    return Plan().Name;
}

SceneObject* Template::Instantiate(SceneObject* parent) const {
    ObjectBuilder builder({&Plan(), 1}, parent);
    SceneObject* copy = builder.Roots().front();
    builder.Activate();
    return copy;
}

SceneObject* Template::Instantiate(Vec2 position, float rotation, SceneObject* parent) const {
    ObjectBuilder builder({&Plan(), 1}, parent);
    SceneObject* copy = builder.Roots().front();
    // Placed before Activate, so that OnCreate and OnEnable already find the final pose.
    copy->SetPositionAndRotation(position, rotation);
    builder.Activate();
    return copy;
}

// A null value gives the empty template, which Instantiate refuses.
void Codec<Template>::Read(Template& target, const Value& value, Reader&) {
    target = value.IsNull() ? Template() : Template(&TemplateLibrary::Shared().Plan(value));
}

} // namespace tarnhold
