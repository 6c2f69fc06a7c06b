#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Asset.h"

namespace tarnhold {

/// The pictures that rich text refers to by number.
class InlineSprites final : public Asset {
public:
    static void Describe(Schema<InlineSprites>& schema);

    /// Empty for an unknown number.
    static Sprite At(int index);

    OrderedMap<int, Sprite> Sprites;
};

} // namespace tarnhold
