#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <utility>

namespace tarnhold {

/// Names one life of one `Tracked` object. Slots are reused; generations are not.
struct LifeId {
    uint32_t Slot = 0;
    uint32_t Generation = 0;

    bool IsSet() const { return Generation != 0; }
    bool IsAlive() const { return IsSet() && Generations[Slot] == Generation; }
    bool operator==(const LifeId&) const = default;

    /// The current generation of every slot; owned by `Tracked`.
    static inline constinit const uint32_t* Generations = nullptr;
};

/// Base of everything that a `Handle` can refer to. Main thread only.
class Tracked {
public:
    Tracked();
    virtual ~Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    LifeId Life() const { return _life; }

protected:
    /// Makes every handle read as destroyed before the memory goes.
    void EndLife();

private:
    LifeId _life;
};

[[noreturn]] void ThrowEmptyHandle(const char* context, bool wasSet);

/// A checked weak reference. It converts to `T*` (null once the target is gone), and `->` throws instead of
/// touching a dead object. `T` may be incomplete where a handle is only declared or read.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : _target(target), _life(target ? target->Life() : LifeId{}) {}

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Handle(const Handle<U>& other) : _target(other.Get()), _life(other.Life()) {}

    T* Get() const { return _life.IsAlive() ? _target : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!_life.IsAlive()) ThrowEmptyHandle(__PRETTY_FUNCTION__, WasSet());
        return _target;
    }

    /// True once a target was assigned, also after that target is gone.
    bool WasSet() const { return _life.IsSet(); }
    bool IsDestroyed() const { return WasSet() && !_life.IsAlive(); }
    LifeId Life() const { return _life; }

private:
    T* _target = nullptr;
    LifeId _life;
};

/// Wraps a callback so that it does nothing once `owner` is gone: `Fetch(WhileAlive(this, [this](auto r) {...}))`.
template <class Callback>
auto WhileAlive(const Tracked* owner, Callback callback) {
    return [life = owner->Life(), callback = std::move(callback)](auto&&... arguments) mutable {
        if (life.IsAlive()) callback(std::forward<decltype(arguments)>(arguments)...);
    };
}

} // namespace tarnhold
