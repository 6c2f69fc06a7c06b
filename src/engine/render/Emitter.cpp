/*
 * Converts spans to and from data as a two-component vector, and checks an emitter's lists and
 * lifetime on loading.
 */
#include "engine/render/Emitter.h"

namespace tarnhold {

void Codec<Span>::Read(Span& target, const Value& value, Reader& reader) {
    const auto bounds = FromValue<Vec2>(value, reader);
    target = {bounds.x, bounds.y};
}

Value Codec<Span>::Write(const Span& source) {
    return ToValue(Vec2(source.Low, source.High));
}

DESCRIBE(Emitter) {
    FIELDS(Sprites, Colors, Tinted, Additive, Burst, Delay, Rate, RateOverDistance, Life, Offset, Area, Radius,
           Direction, Spread, Speed, Gravity, Drag, Swirl, Attached, Size, Angle, Spin, FaceTravel, Growth, Fade,
           Shades);
}

void Emitter::OnLoaded() {
    // Sprites alone has no default entry; the others are empty only if something cleared them.
    if (Sprites.empty() || Colors.empty() || Growth.empty() || Fade.empty() || Shades.empty())
        throw DataError("an emitter needs at least one entry in each of Sprites, Colors, Growth, Fade and Shades");
    // Negating the whole test also refuses NaN, which `Low <= 0` would let through.
    if (!(Life.Low > 0 && Life.High > 0)) throw DataError("an emitter's Life must be positive");
}

} // namespace tarnhold
