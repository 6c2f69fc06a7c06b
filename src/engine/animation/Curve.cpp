/*
 * Reads a curve from the name of an ease, or from keys that are linear by default.
 */
#include "engine/animation/Curve.h"

namespace tarnhold {

void Codec<Curve>::Read(Curve& target, const Value& value, Reader& reader) {
    if (value.IsText())
        target = FromValue<Ease>(value, reader);
    else
        target.Read(value, Ease::Linear, [](const Value& number) { return number.AsFloat(); });
}

} // namespace tarnhold
