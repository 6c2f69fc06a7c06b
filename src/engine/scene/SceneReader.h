#pragma once

#include "engine/scene/SceneObject.h"

#include <span>

namespace tarnhold {

using ObjectFilter = std::function<bool(SceneObject&)>;

/// The first object that `accepts` takes among `objects` and below them, breadth first.
SceneObject* FindNearest(std::span<SceneObject* const> objects, const ObjectFilter& accepts);
SceneObject* FindNearest(std::span<SceneObject* const> objects, std::string_view name);

/// Whether `path` ("Name" or "Above/Name") names this object.
bool IsNamed(const SceneObject& object, std::string_view path);

/// Reads the fields of a component, resolving names from the point of view of its object.
class SceneReader final : public Reader {
public:
    /// Only `roots` and what is below them can be named; without them, everything in the object's own tree.
    explicit SceneReader(SceneObject& object, std::span<SceneObject* const> roots = {})
        : Reader(Mode::Strict), _object(object), _roots(roots) {}

    SceneObject& Object() const { return _object; }
    Tracked& Resolve(const Value& name, Filter accepts, const std::type_info& wanted) override;

    /// Looks at and below the object, then at and below each of its parents in turn.
    SceneObject* FindAround(const ObjectFilter& accepts) const;

private:
    SceneObject& _object;
    std::span<SceneObject* const> _roots;
};

} // namespace tarnhold
