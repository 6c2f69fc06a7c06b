/*
 * Turns template names, inline objects and scene files into plans and caches each result, so that
 * later calls return the same one. Templates and scenes go through one expander, so the names it
 * marks as used cover both. References handed out stay valid as the caches grow, since neither a
 * deque that grows at its end nor a map moves its elements.
 */
#include "engine/scene/TemplateLibrary.h"

#include "core/Files.h"
#include "core/Yaml.h"

namespace tarnhold {

TemplateLibrary::TemplateLibrary() : _templates(Paths::Data() / "templates"), _expander(_templates) {}

TemplateLibrary& TemplateLibrary::Shared() {
    static TemplateLibrary library;
    return library;
}

const ObjectPlan& TemplateLibrary::Plan(const Value& nameOrObject) {
    // The entry exists before the expander runs. If that throws, the entry stays null and the next
    // call tries again.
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
    // Down the chain of templates, gathering the arguments that each gives to the next.
    Value given = Value::Map();
    std::set<const Value*> seen;
    // If A passes `Size` to B, a `Size` without a default in B does not count as missing. `seen`
    // ends the walk when templates name each other in a circle.
    for (const Value* source = _templates.Find(name); source && seen.insert(source).second;) {
        if (const Value& parameters = source->Get("params"); parameters.IsMap())
            for (const auto& [key, fallback] : parameters.Members())
                if (fallback.IsNull() && !given.Find(key)) return true;
        if (const Value& arguments = source->Get("with"); arguments.IsMap()) given.Merge(arguments);
        const Value& base = source->Get("template");
        source = base.IsText() ? _templates.Find(base.AsText()) : nullptr;
    }
    return false;
}

} // namespace tarnhold
