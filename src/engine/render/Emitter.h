#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Asset.h"

namespace tarnhold {

/// A number drawn evenly between two bounds, written [low, high] or as one number.
struct Span {
    float Low = 0;
    float High = 0;

    float At(float t) const { return Low + (High - Low) * t; }
};

DECLARE_CODEC(Span);

/// One kind of particle: how many come, and how each moves and looks. Lengths are in units, times in seconds and
/// angles in degrees. Effects share emitters by name, or write them in place.
class Emitter final : public Asset {
public:
    static void Describe(Schema<Emitter>& schema);
    void OnLoaded() override;

    /// Each particle takes one of these, and one of `Colors`.
    std::vector<Sprite> Sprites;
    std::vector<Color> Colors{Color::White()};
    /// Whether the system's `Tint` multiplies the colour.
    bool Tinted = false;
    bool Additive = false;

    /// Particles at once, `Delay` after the system starts (and again in every loop).
    int Burst = 0;
    float Delay = 0;
    /// Particles for each second that the system plays, and for each unit that it travels.
    float Rate = 0;
    float RateOverDistance = 0;
    Span Life{1, 1};

    /// Particles start in the box `Area` around `Offset`, and then `Radius` further along their direction.
    Vec2 Offset{0};
    Vec2 Area{0};
    Span Radius;
    /// They head within `Spread` / 2 of `Direction`, counted counter-clockwise from the object's right.
    float Direction = 90;
    float Spread = 360;
    Span Speed;
    /// Downward acceleration; negative rises.
    float Gravity = 0;
    /// The rate at which speed dies away, per second.
    float Drag = 0;
    /// How fast the path winds about its start, per second.
    float Swirl = 0;
    /// Particles move with the object instead of staying where they were emitted.
    bool Attached = false;

    /// The length of the sprite's longer side.
    Span Size{1, 1};
    Span Angle;
    /// Per second.
    Span Spin;
    /// Points the sprite's right side along its way, instead of `Angle` and `Spin`.
    bool FaceTravel = false;

    /// Factors on size, alpha and colour, spaced evenly over a particle's life.
    std::vector<float> Growth{1};
    std::vector<float> Fade{1, 1, 1, 0};
    std::vector<Color> Shades{Color::White()};
};

} // namespace tarnhold
