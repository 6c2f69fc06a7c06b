#pragma once

#include "engine/scene/SceneObject.h"

namespace tarnhold {

struct ObjectPlan;

/// A tree of objects described in data/templates/, from which copies are made. A light value; empty by default.
/// As a field it is written as a template's name, or in place as an object.
class Template final {
public:
    Template() = default;
    /// Throws `DataError` when there is no such template.
    static Template Named(std::string_view name);

    explicit operator bool() const { return _plan != nullptr; }
    const std::string& Name() const;

    /// A new copy, with the template's pose as its local pose. `OnCreate` and `OnEnable` run inside the call.
    /// Throws when the template is empty.
    SceneObject* Instantiate(SceneObject* parent = nullptr) const;
    /// A new copy at a world position and rotation.
    SceneObject* Instantiate(Vec2 position, float rotation = 0, SceneObject* parent = nullptr) const;

    /// The same two, answering the copy's `T`.
    template <class T>
    T* Instantiate(SceneObject* parent = nullptr) const {
        return &Instantiate(parent)->Require<T>();
    }
    template <class T>
    T* Instantiate(Vec2 position, float rotation = 0, SceneObject* parent = nullptr) const {
        return &Instantiate(position, rotation, parent)->Require<T>();
    }

    bool operator==(const Template&) const = default;

private:
    friend struct Codec<Template>;
    explicit Template(const ObjectPlan* plan) : _plan(plan) {}
    const ObjectPlan& Plan() const;

    const ObjectPlan* _plan = nullptr;
};

template <>
struct Codec<Template> {
    static void Read(Template& target, const Value& value, Reader& reader);
};

} // namespace tarnhold
