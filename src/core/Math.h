#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tarnhold {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec2i = glm::ivec2;

inline constexpr float Pi = std::numbers::pi_v<float>;
inline constexpr float DegreesToRadians = Pi / 180;
inline constexpr float RadiansToDegrees = 180 / Pi;

/// The checked ways from a float to an int: NaN gives 0, and values out of range saturate.
int TruncateToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);
/// Halves go to the even neighbour.
int RoundToInt(double value);

/// NaN gives `low`.
inline float Clamp(float value, float low, float high) {
    return value > low ? std::min(value, high) : low;
}
inline float Clamp01(float value) {
    return Clamp(value, 0, 1);
}
/// 1 for zero.
inline float Sign(float value) {
    return value < 0 ? -1.0f : 1.0f;
}

template <class T>
T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}
/// `t` is limited to 0..1.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
/// Where `value` lies between the two, limited to 0..1; 0 when they are equal.
inline float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}
float MoveTowards(float from, float to, float maxStep);
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep);

inline float Length(Vec2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}
inline float SquaredLength(Vec2 v) {
    return v.x * v.x + v.y * v.y;
}
inline float Distance(Vec2 a, Vec2 b) {
    return Length(a - b);
}
inline bool IsFinite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}
/// The zero vector stays zero.
Vec2 Normalized(Vec2 v);
/// Turned counter-clockwise.
Vec2 Rotated(Vec2 v, float degrees);
/// Degrees counter-clockwise from the x axis, -180..180.
float AngleOf(Vec2 v);

/// An axis-aligned rectangle.
struct Rect {
    Vec2 Min{0};
    Vec2 Max{0};

    static Rect Around(Vec2 centre, Vec2 size) { return {centre - size * 0.5f, centre + size * 0.5f}; }

    Vec2 Size() const { return Max - Min; }
    Vec2 Centre() const { return (Min + Max) * 0.5f; }
    float Width() const { return Max.x - Min.x; }
    float Height() const { return Max.y - Min.y; }
    bool IsEmpty() const { return Max.x <= Min.x || Max.y <= Min.y; }
    bool Contains(Vec2 p) const { return p.x >= Min.x && p.x <= Max.x && p.y >= Min.y && p.y <= Max.y; }
    Rect Intersection(const Rect& other) const { return {glm::max(Min, other.Min), glm::min(Max, other.Max)}; }
    bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
    bool operator==(const Rect&) const = default;
};

} // namespace tarnhold
