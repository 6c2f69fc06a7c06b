#pragma once

#include "engine/core/Schema.h"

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

    struct Call {
        /// Unset for a call from data.
        LifeId Owner;
        std::function<void(const Value&)> Run;
    };

    std::vector<Call> _calls;
};

template <>
struct Codec<Action> {
    static void Read(Action& target, const Value& value, Reader& reader);
};

} // namespace tarnhold
