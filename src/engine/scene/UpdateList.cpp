/*
 * Keeps one phase's components in a vector that is sorted again only when its size has changed,
 * with a bit in each component to prevent double entries.
 */
#include "engine/scene/UpdateList.h"

namespace tarnhold {

bool UpdateList::ComesBefore(const Component* a, const Component* b) {
    return std::pair(a->_type->UpdateOrder, a->_age) < std::pair(b->_type->UpdateOrder, b->_age);
}

void UpdateList::Offer(Component& component) {
    const auto bit = static_cast<uint32_t>(_phase);
    if (!component.Overrides(_phase) || (component._listed & bit) != 0) return;
    component._listed |= bit;
    _components.push_back(&component);
}

void UpdateList::Run() {
    if (_sortedCount != _components.size()) std::ranges::sort(_components, ComesBefore);
    _sortedCount = _components.size();

    // A callback may offer newcomers and so move the vector's storage. The loop therefore goes by
    // index and stops at the old count.
    for (size_t i = 0; i < _sortedCount; ++i) {
        Component& component = *_components[i];
        if (component._running) RunGuarded(component._type->Name.c_str(), [&] { (component.*_callback)(); });
    }
}

void UpdateList::Prune() {
    const bool wasSorted = _sortedCount == _components.size();
    std::erase_if(_components, [this](Component* component) {
        if (!component->_running) component->_listed &= ~static_cast<uint32_t>(_phase);
        return !component->_running;
    });
    // Erasing keeps the order. An unsorted list gets 0, because 5 sorted, 2 added and 2 dropped
    // would otherwise pass for sorted.
    _sortedCount = wasSorted ? _components.size() : 0;
}

} // namespace tarnhold
