#pragma once

#include "engine/animation/Keyframes.h"

namespace tarnhold {

/// A number over time. Data writes its keys, `[[0, 0], [0.3, 1, OutQuad], [1, 0]]`, or just the name of an `Ease`.
class Curve final : public Keyframes<float> {
public:
    using Keyframes::Keyframes;

    /// From 0 to 1 over the times 0 to 1.
    Curve(Ease ease = Ease::Linear) : Keyframes{{0, 0}, {1, 1, ease}} {}
};

template <>
struct Codec<Curve> {
    static void Read(Curve& target, const Value& value, Reader& reader);
};

} // namespace tarnhold
