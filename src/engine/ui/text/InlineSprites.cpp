/*
 * Finds a picture by its number in the asset loaded as `InlineSprites`, going through the entries
 * in order.
 */
#include "engine/ui/text/InlineSprites.h"

namespace tarnhold {

DESCRIBE(InlineSprites) {
    FIELDS(Sprites);
}

Sprite InlineSprites::At(int index) {
    for (const auto& [number, sprite] : Load<InlineSprites>("InlineSprites").Sprites)
        if (number == index) return sprite;
    return {};
}

} // namespace tarnhold
