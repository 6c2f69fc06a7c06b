#pragma once

#include "engine/scene/TemplateExpander.h"

#include <deque>

namespace tarnhold {

/// The plans of data/templates/ and data/scenes/, each worked out on first use and then kept for good.
class TemplateLibrary final {
public:
    static TemplateLibrary& Shared();

    /// The plan of a template's name, or of an object written in place. Throws `DataError`.
    const ObjectPlan& Plan(const Value& nameOrObject);
    const std::vector<ObjectPlan>& Scene(const std::string& name);

    /// Adds templates that are not in data/, as a test may.
    void Add(Value document) { _templates.Add(std::move(document)); }

    /// Every plan that `Plan` has handed out. It grows at the end.
    const std::deque<ObjectPlan>& Plans() const { return _plans; }
    /// The templates that nothing planned so far was made from.
    std::vector<std::string> UnusedNames() const;
    /// Whether the template has a parameter without a default.
    bool NeedsArguments(const std::string& name) const;

private:
    TemplateLibrary();

    DataLibrary _templates;
    TemplateExpander _expander;
    std::deque<ObjectPlan> _plans;
    /// By name, or by the JSON text of an object written in place.
    std::map<std::string, const ObjectPlan*> _plansBySource;
    std::map<std::string, std::vector<ObjectPlan>> _scenes;
};

} // namespace tarnhold
