/*
 * Fixes the element type of the generic list to sprites, adding no state.
 */
#pragma once

#include "engine/render/Sprite.h"
#include "game/framework/core/RandomObjectList.h"

namespace tarnhold {

class SpriteList final : public RandomObjectList<Sprite> {
public:
    static void Describe(Schema<SpriteList>& schema);
};

} // namespace tarnhold
