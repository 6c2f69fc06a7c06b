#pragma once

#include "engine/scene/Component.h"

namespace tarnhold {

/// The components that take part in one phase of the frame, by update order and then by age.
class UpdateList final {
public:
    UpdateList(Callback phase, void (Component::*callback)()) : _phase(phase), _callback(callback) {}

    static bool ComesBefore(const Component* a, const Component* b);

    Callback Phase() const { return _phase; }
    /// Takes a component that uses this phase and is not listed yet. It is first called by the next `Run`.
    void Offer(Component& component);
    void Run();
    /// Drops the components that no longer run; due before any is freed.
    void Prune();

private:
    Callback _phase;
    void (Component::*_callback)();
    std::vector<Component*> _components;
    size_t _sortedCount = 0;
};

} // namespace tarnhold
