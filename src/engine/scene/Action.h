#pragma once

#include "core/Schema.h"

namespace tarnhold {

/// What a button, a toggle or the like does: operations bound in data, then listeners added by code.
///     OnClick: Shop.Buy                                  # the nearest object, or component, called Shop
///     OnClick: [Chooser.Step(-1), Panel.SetActive(false)]
/// A target that is neither is a component type, and is looked for in the whole world at each call.
class Action final {
public:
    /// An operation that has a parameter but was bound without an argument gets `value`.
    void operator()(const Value& value = {}) const;

    /// The listener is dropped when `owner` is destroyed.
    void Subscribe(const Tracked* owner, std::function<void()> listener);
    void Unsubscribe(const Tracked* owner);
    /// Drops the listeners that code has added; those from data stay.
    void ClearListeners();

    bool IsEmpty() const { return _calls.empty(); }

private:
    friend struct Codec<Action>;
    template <class T>
    friend class PassingAction;

    struct Call {
        /// Unset for a call from data.
        LifeId Owner;
        std::function<void(const Value& value, const void* passed)> Run;
    };

    void Run(const Value& value, const void* passed) const;
    /// `passed` is the type of what the event passes on to operations that take it, or null.
    static void ReadBindings(Action& target, const Value& value, Reader& reader, const std::type_info* passed);

    std::vector<Call> _calls;
};

/// An action that passes on something that data cannot write, such as a contact, to the operations bound to it that
/// take one; an operation that takes something else is refused when the data is read.
///     TriggerEntered: Trooper.OnFighting
template <class T>
class PassingAction final {
public:
    void operator()(const T& passed) const { _action.Run({}, &passed); }

    bool IsEmpty() const { return _action.IsEmpty(); }

private:
    friend struct Codec<PassingAction>;

    static void Read(PassingAction& target, const Value& value, Reader& reader) {
        Action::ReadBindings(target._action, value, reader, &typeid(T));
    }

    Action _action;
};

template <>
struct Codec<Action> {
    static void Read(Action& target, const Value& value, Reader& reader);
};

template <class T>
struct Codec<PassingAction<T>> {
    static void Read(PassingAction<T>& target, const Value& value, Reader& reader) {
        PassingAction<T>::Read(target, value, reader);
    }
};

} // namespace tarnhold
