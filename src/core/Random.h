#pragma once

#include "core/Math.h"

#include <cstdint>
#include <iterator>
#include <stdexcept>

namespace tarnhold {

/// A small seeded generator that gives the same numbers everywhere. Not for secrets.
class Random final {
public:
    explicit Random(uint64_t seed) { Seed(seed); }

    /// The generator of everything that can change how a game goes.
    static Random& Rules();
    /// The generator of particles, pitches and other decoration, so that they never disturb the rules.
    static Random& Decoration();

    void Seed(uint64_t seed) { _state = seed; }

    uint64_t Next();
    /// From `low` to `high` - 1; `low` when that is empty.
    int Int(int low, int high);
    /// Either bound may come up.
    float Float(float low = 0, float high = 1);
    Vec2 InsideUnitCircle();

    /// One element of a list that is not empty.
    template <class List>
    auto& Pick(List& list) {
        if (std::empty(list)) throw std::out_of_range("There is nothing to pick from");
        return list[static_cast<size_t>(Int(0, static_cast<int>(std::size(list))))];
    }

private:
    uint64_t _state = 0;
};

} // namespace tarnhold
