#include "engine/scene/TemplateLibrary.h"

#include "engine/core/Files.h"
#include "engine/core/Yaml.h"

namespace tarnhold {

TemplateLibrary::TemplateLibrary() : _templates(Paths::Data() / "templates"), _expander(_templates) {}

TemplateLibrary& TemplateLibrary::Shared() {
    static TemplateLibrary library;
    return library;
}

const ObjectPlan& TemplateLibrary::Plan(const Value& nameOrObject) {
    const ObjectPlan*& plan = _plansBySource[nameOrObject.ToString()];
    if (!plan) {
        const Value& name = nameOrObject.IsText() ? nameOrObject : nameOrObject.Get("template");
        plan = &_plans.emplace_back(_expander.Plan(name.IsText() ? name.AsText() : "Object", nameOrObject));
    }
    return *plan;
}

const std::vector<ObjectPlan>& TemplateLibrary::Scene(const std::string& name) {
    if (const auto scene = _scenes.find(name); scene != _scenes.end()) return scene->second;
    const Value roots = Value::Map({{"children", LoadYaml(Paths::Data() / "scenes" / (name + ".yaml"))}});
    ObjectPlan scene = _expander.Plan(name, roots);
    return _scenes[name] = std::move(scene.Children);
}

std::vector<std::string> TemplateLibrary::UnusedNames() const {
    std::vector<std::string> names;
    for (const auto& [name, source] : _templates.Entries())
        if (!_expander.WasUsed(name)) names.push_back(name);
    return names;
}

bool TemplateLibrary::NeedsArguments(const std::string& name) const {
    const Value* source = _templates.Find(name);
    if (!source) return false;
    const Value& base = source->Get("template");
    if (base.IsText() && !source->Find("with") && NeedsArguments(base.AsText())) return true;
    const Value& parameters = source->Get("params");
    return parameters.IsMap() && std::ranges::any_of(parameters.Members(), &Value::IsNull, &ValueMember::Content);
}

} // namespace tarnhold
