#pragma once

#include "engine/render/Drawable.h"

namespace tarnhold {

/// Makes everything on and below its object sort as one thing, so that two figures never interleave their limbs.
class SortingGroup final : public Drawable {
public:
    static void Describe(Schema<SortingGroup>& schema);

    Scope DrawingScope() const override { return Scope::Group; }
    void Draw(Painter&, const Affine&) override {}

    /// Fades the whole group.
    float Opacity = 1;
};

} // namespace tarnhold
