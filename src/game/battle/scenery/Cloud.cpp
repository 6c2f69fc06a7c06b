/*
 * Moves one cloud sideways in each physics step, at the controller's air speed scaled by its own
 * modifier and its layer's parallax. `Initialize` must run before the first step, as it supplies
 * the controller and the range.
 */
#include "game/battle/scenery/Cloud.h"

#include "engine/render/SpriteRenderer.h"
#include "game/battle/scenery/CloudController.h"

namespace tarnhold {
namespace {

constexpr std::array ParallaxByLayer{0.25f, 0.5f, 1.0f};
constexpr int SortingOrderBase = -40;
constexpr float RangeInHalfViews = 1.5f;

} // namespace

DESCRIBE(Cloud) {
    FIELDS(SpeedModifier);
    schema.Needs<SpriteRenderer>();
}

void Cloud::Initialize(CloudController& controller, int layer, Sprite sprite, float halfViewWidth) {
    _controller = &controller;
    CloudLayer = layer;
    // Layers 1 to 3 map to indices 0 to 2; `at` throws for any other layer.
    _parallax = ParallaxByLayer.at(static_cast<size_t>(CloudLayer - 1));
    _originalX = controller.Object().Position().x;
    _range = RangeInHalfViews * halfViewWidth;

    Object().SetLocalScale(Vec2(static_cast<float>(CloudLayer)));
    auto& renderer = Object().Require<SpriteRenderer>();
    renderer.Sprite = sprite;
    renderer.SortingOrder = SortingOrderBase + CloudLayer;
}

void Cloud::OnPhysicsStep() {
    const Vec2 step{_controller->AirSpeed() * SpeedModifier * _parallax, 0};
    Vec2 position = Object().Position() + step;
    const float distance = position.x - _originalX;
    // Re-enters at the opposite edge: with an origin of 0 and a range of 15, a cloud at 15.2 goes
    // to -15. That is not beyond the range, so it does not flip straight back.
    if (std::abs(distance) > _range) position.x = _originalX - Sign(distance) * _range;
    Object().SetPosition(position);
    // Reports the drift alone, without the jump of a wrap.
    Object().SetStepMotion(step, 0);
}

} // namespace tarnhold
