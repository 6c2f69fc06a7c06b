/*
 * Finds objects by name or by filter, and turns a name in the data into the object or component
 * that a field wants. Resolve hands FindAround a filter that also notes what it sees, and
 * FindAround widens the search scope by scope with FindNearest.
 */
#include "engine/scene/SceneReader.h"

namespace tarnhold {

SceneObject* FindNearest(std::span<SceneObject* const> objects, const ObjectFilter& accepts) {
    std::vector<SceneObject*> queue(objects.begin(), objects.end());
    for (size_t i = 0; i < queue.size(); ++i) {
        SceneObject* object = queue[i];
        if (accepts(*object)) return object;
        queue.insert(queue.end(), object->Children().begin(), object->Children().end());
    }
    return nullptr;
}

SceneObject* FindNearest(std::span<SceneObject* const> objects, std::string_view name) {
    return FindNearest(objects, [name](SceneObject& object) { return IsNamed(object, name); });
}

bool IsNamed(const SceneObject& object, std::string_view path) {
    const size_t slash = path.rfind('/');
    // Without a slash, npos + 1 wraps to 0 and the whole path is compared.
    if (object.Name() != path.substr(slash + 1)) return false;
    if (slash == path.npos) return true;
    // Levels may be skipped: A/B/C takes a C anywhere below a B that is anywhere below an A.
    for (const SceneObject* above = object.Parent(); above; above = above->Parent())
        if (IsNamed(*above, path.substr(0, slash))) return true;
    return false;
}

Tracked& SceneReader::Resolve(const Value& name, Filter accepts, const std::type_info& wanted) {
    const std::string& path = name.AsText();
    Tracked* match = nullptr;
    bool isNameKnown = false;
    // An object with the right name but nothing acceptable does not end the search, as a farther
    // one of that name may still match. isNameKnown tells the two errors apart.
    FindAround([&](SceneObject& object) {
        if (path == "self" ? &object != &_object : !IsNamed(object, path)) return false;
        isNameKnown = true;
        if (accepts(object)) match = &object;
        for (const auto& component : object.Components())
            if (!match && accepts(*component)) match = component.get();
        return match != nullptr;
    });
    if (!isNameKnown) name.Fail(fmt::format("there is no object '{}' around {}", path, _object.Path()));
    if (!match) name.Fail(fmt::format("'{}' has no {}", path, TypeName(wanted)));
    return *match;
}

SceneObject* SceneReader::FindAround(const ObjectFilter& accepts) const {
    for (SceneObject* scope = &_object; scope; scope = scope->Parent()) {
        if (SceneObject* found = FindNearest({&scope, 1}, accepts)) return found;
        // The climb stops at a root, and the search then covers all the roots. Without roots it
        // climbs to the top of the tree and the last call finds nothing.
        if (std::ranges::find(_roots, scope) != _roots.end()) break;
    }
    return FindNearest(_roots, accepts);
}

} // namespace tarnhold
