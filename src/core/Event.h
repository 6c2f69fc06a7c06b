#pragma once

#include "core/Handle.h"

#include <functional>
#include <memory>
#include <vector>

namespace tarnhold {

/// Calls its listeners in subscription order. Listeners may come and go, and the event itself may be destroyed,
/// while it fires: one that is added is first called next time, one that is removed is not called again.
template <class... Arguments>
class Event {
public:
    using Listener = std::function<void(Arguments...)>;

    /// The subscription ends by itself when `owner` is destroyed. A null owner listens for the life of the event.
    void Subscribe(const Tracked* owner, Listener listener) {
        std::erase_if(_entries, [](const auto& entry) { return !entry->IsListening(); });
        _entries.push_back(std::make_shared<Entry>(Entry{owner ? owner->Life() : LifeId{}, std::move(listener)}));
    }

    /// Subscribes a method: `Changed.Subscribe(this, &Bar::Refresh)`.
    template <class Owner, class Class, class... Parameters>
    void Subscribe(Owner* owner, void (Class::*method)(Parameters...)) {
        Subscribe(owner, Listener([owner, method](Arguments... arguments) { (owner->*method)(arguments...); }));
    }

    /// Ends every subscription of `owner`.
    void Unsubscribe(const Tracked* owner) {
        const LifeId life = owner ? owner->Life() : LifeId{};
        for (const auto& entry : _entries) entry->Removed |= entry->Owner == life;
    }

    void Clear() {
        for (const auto& entry : _entries) entry->Removed = true;
        _entries.clear();
    }

    void operator()(Arguments... arguments) const {
        const auto entries = _entries;
        for (const auto& entry : entries)
            if (entry->IsListening()) entry->Call(arguments...);
    }

private:
    struct Entry {
        LifeId Owner;
        Listener Call;
        bool Removed = false;

        bool IsListening() const { return !Removed && (!Owner.IsSet() || Owner.IsAlive()); }
    };

    std::vector<std::shared_ptr<Entry>> _entries;
};

} // namespace tarnhold
