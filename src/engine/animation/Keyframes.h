#pragma once

#include "core/Codec.h"
#include "engine/animation/Ease.h"

namespace tarnhold {

/// A value that changes over time. Before the first key and after the last it stays as it is there.
template <class T>
class Keyframes {
public:
    struct Key {
        float Time = 0;
        T Content{};
        /// How the value gets here from the key before.
        Ease Approach = Ease::Linear;
    };

    Keyframes() = default;
    /// In order of time.
    Keyframes(std::initializer_list<Key> keys) : _keys(keys) {}

    /// Reads `[[time, value], [time, value, Ease], ...]`; anything else is one value for all times.
    template <class ReadContent>
    void Read(const Value& value, Ease defaultEase, ReadContent readContent) {
        _keys.clear();
        if (!value.IsList() || value.Items().empty() || !value.Items().front().IsList())
            return _keys.push_back({0, readContent(value)});
        for (const Value& key : value.Items()) {
            const auto& parts = key.Items();
            if (parts.size() != 2 && parts.size() != 3) key.Fail("a key is [time, value] or [time, value, ease]");
            if (parts[0].AsFloat() < Length()) key.Fail("keys must be in order of time, from 0");
            const Ease ease = parts.size() == 3 ? FromValue<Ease>(parts[2], Reader::Mode::Strict) : defaultEase;
            _keys.push_back({parts[0].AsFloat(), readContent(parts[1]), ease});
        }
    }

    /// The time of the last key.
    float Length() const { return _keys.empty() ? 0 : _keys.back().Time; }

    T Evaluate(float time) const {
        if (_keys.empty()) return T{};
        const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::Time);
        if (next == _keys.begin()) return next->Content;
        const Key& previous = next[-1];
        if (next == _keys.end()) return previous.Content;
        const float progress = Eased(next->Approach, InverseLerp(previous.Time, next->Time, time));
        return LerpUnclamped(previous.Content, next->Content, progress);
    }

private:
    std::vector<Key> _keys;
};

} // namespace tarnhold
