/*
 * Steps a 64-bit state and derives ints, floats and points from its mixed bits, with two
 * separately seeded shared generators.
 */
#include "core/Random.h"

#include <random>

namespace tarnhold {

Random& Random::Rules() {
    static Random generator(std::random_device{}());
    return generator;
}

Random& Random::Decoration() {
    static Random generator(std::random_device{}());
    return generator;
}

// SplitMix64: the standard engines are portable, but their distributions are not.
uint64_t Random::Next() {
    uint64_t bits = _state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

int Random::Int(int low, int high) {
    if (high <= low) return low;
    // The span is taken in 64 bits, since `high` - `low` can exceed an int.
    return static_cast<int>(low + static_cast<int64_t>(Next() % static_cast<uint64_t>(int64_t{high} - low)));
}

float Random::Float(float low, float high) {
    constexpr float Largest = (1 << 24) - 1;
    // The top 24 bits fit a float exactly, and dividing by their largest value makes 1 reachable.
    return LerpUnclamped(low, high, static_cast<float>(Next() >> 40) / Largest);
}

Vec2 Random::InsideUnitCircle() {
    // The root spreads points evenly by area: a quarter of them fall within radius 0.5.
    const float radius = std::sqrt(Float());
    return Rotated({radius, 0}, Float(0, 360));
}

} // namespace tarnhold
