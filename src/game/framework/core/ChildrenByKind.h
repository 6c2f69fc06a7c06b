#pragma once

#include "engine/scene/SceneObject.h"

#include <unordered_map>

namespace tarnhold {

/// The `T` of every child, by the member of `Kind` that the child is named after. Throws for any other child.
template <NamedEnum Kind, class T>
std::unordered_map<Kind, Handle<T>> ChildrenByKind(const SceneObject& parent) {
    std::unordered_map<Kind, Handle<T>> lookup;
    for (const SceneObject* child : parent.Children()) {
        const std::optional<Kind> kind = ParseEnum<Kind>(child->Name());
        if (!kind) throw DataError(fmt::format("{} is not named after a {}", child->Path(), TableOf<Kind>().Name()));
        lookup[*kind] = &child->Require<T>();
    }
    return lookup;
}

} // namespace tarnhold
