#include "game/framework/screen/TextureScrolling.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

namespace tarnhold {

DESCRIBE(TextureScrolling) {
    FIELDS(ScrollX, ScrollY);
}

void TextureScrolling::OnCreate() {
    _renderer = &Object().Require<SpriteRenderer>();
}

void TextureScrolling::OnUpdate() {
    // Whole tiles are dropped first: after hours of play a float would have no precision left for the fraction.
    _renderer->TileOffset = Vec2(std::fmod(Time::Now() * ScrollX, 1.0), std::fmod(Time::Now() * ScrollY, 1.0));
}

} // namespace tarnhold
