/*
 * Converts floats to ints through one saturating cast and does the plane geometry that is too long
 * for the header.
 */
#include "core/Math.h"

#include <limits>

namespace tarnhold {

int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // The limits are exact in a double, so the cast stays defined: 3e9 gives 2147483647.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

int FloorToInt(double value) {
    return TruncateToInt(std::floor(value));
}

int CeilToInt(double value) {
    return TruncateToInt(std::ceil(value));
}

int RoundToInt(double value) {
    return TruncateToInt(std::nearbyint(value));
}

float MoveTowards(float from, float to, float maxStep) {
    // Returns `to` itself within the last step, so the walk ends exactly: 0 to 10 by 3 goes 3, 6,
    // 9, 10.
    return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
    return Distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

Vec2 Normalized(Vec2 v) {
    const float length = Length(v);
    // Very short vectors also become zero, as dividing by a tiny length would magnify rounding
    // errors.
    return length > 1e-5f ? v / length : Vec2(0);
}

Vec2 Rotated(Vec2 v, float degrees) {
    if (degrees == 0) return v;
    const float cosine = std::cos(degrees * DegreesToRadians);
    const float sine = std::sin(degrees * DegreesToRadians);
    return {v.x * cosine - v.y * sine, v.x * sine + v.y * cosine};
}

float AngleOf(Vec2 v) {
    return std::atan2(v.y, v.x) * RadiansToDegrees;
}

} // namespace tarnhold
