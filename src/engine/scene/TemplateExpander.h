#pragma once

#include "core/DataLibrary.h"
#include "engine/scene/ObjectPlan.h"

#include <set>

namespace tarnhold {

/// Works out the template language of docs/data-formats.md: nesting, styles, parameters and overrides.
class TemplateExpander final {
public:
    explicit TemplateExpander(const DataLibrary& templates);

    /// `object` is a template's name or an object's map. Throws `DataError`.
    ObjectPlan Plan(std::string name, const Value& object);

    /// Whether anything planned so far was made from this template.
    bool WasUsed(const std::string& name) const { return _used.contains(name); }

private:
    /// Lays `source` over `object`. Expanded objects hold only plain keys, components as maps, and "children".
    void Apply(Value& object, const Value& source, const Value& passedOn = {});
    void ApplyTemplate(Value& object, const Value& name, const Value& arguments);
    void ApplyChildren(Value& object, const Value& children);
    void ApplyOverrides(Value& object, const Value& overrides);

    const DataLibrary& _templates;
    /// Lower-case object keys, and the components whose fields they are.
    std::map<std::string, const TypeInfo*> _lentKeys;
    std::set<std::string> _used;
    std::vector<std::string> _expanding;
};

} // namespace tarnhold
