#pragma once

#include "engine/scene/Template.h"

namespace tarnhold {

/// One entry of a pool: a copy of the template and the wanted component on it.
template <class T>
struct ComponentWrapper {
    Handle<T> component;
    Handle<SceneObject> sceneObject;
};

/// Copies of one template, reused instead of made anew. A copy returns to the pool by deactivating itself.
/// A concrete pool derives from it, and its `DESCRIBE` says `schema.Base<GenericComponentPool<T>>()`.
template <class T>
class GenericComponentPool : public Component {
public:
    static void Describe(Schema<GenericComponentPool>& schema) {
        FIELDS(PooledObjectTemplate, WillGrow, MaxCount, Container, CheckForDestroyed);
    }

    /// The first inactive copy, activated; else a new one, in the template's own state; none when exhausted.
    std::optional<ComponentWrapper<T>> GetPooledObject() {
        if (CheckForDestroyed) DropDestroyed();
        for (const ComponentWrapper<T> entry : _pool) {
            if (!entry.sceneObject || entry.sceneObject->IsActiveSelf()) continue;
            entry.sceneObject->SetActive(true);
            return entry;
        }
        if (!WillGrow || std::ssize(_pool) >= MaxCount) return std::nullopt;
        return _pool.emplace_back(InstantiateNew());
    }

    /// Forgets destroyed copies and takes all others back.
    void Clear() {
        DropDestroyed();
        for (const ComponentWrapper<T>& entry : std::vector(_pool)) entry.sceneObject->SetActive(false);
    }

    /// The entries in creation order.
    const std::vector<ComponentWrapper<T>>& Pool() const { return _pool; }

    Template PooledObjectTemplate;
    bool WillGrow = false;
    int MaxCount = 4;
    /// The parent of new copies; the scene's top level when unset.
    Handle<SceneObject> Container;
    /// Whether destroyed copies free their places at each request, or only at `Clear`.
    bool CheckForDestroyed = false;

private:
    ComponentWrapper<T> InstantiateNew() const {
        SceneObject* copy = PooledObjectTemplate.Instantiate(Container.Get());
        return {&copy->Require<T>(), copy};
    }

    void DropDestroyed() {
        std::erase_if(_pool, [](const ComponentWrapper<T>& entry) { return !entry.sceneObject; });
    }

    std::vector<ComponentWrapper<T>> _pool;
};

} // namespace tarnhold
