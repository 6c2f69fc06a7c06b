/*
 * Spawns the clouds and lets a physics body stand for the moving air. Each step pushes that body
 * with the battle's wind, and each cloud reads the resulting speed back through `AirSpeed`, so all
 * of them share one pace and differ only by their own factors.
 */
#include "game/battle/scenery/CloudController.h"

#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/battle/BattleManagerBase.h"
#include "game/battle/scenery/Cloud.h"
#include "game/framework/config/ObjectTemplateList.h"
#include "game/framework/core/SpriteList.h"
#include "game/framework/state/StateManager.h"
#include "game/framework/state/TransitionManager.h"

namespace tarnhold {
namespace {

/// The layer of each cloud: many small far ones, a few large near ones.
constexpr std::array CloudLayers{1, 1, 1, 1, 2, 2, 2, 3, 3};

} // namespace

DESCRIBE(CloudController) {
    schema.Needs<Rigidbody>();
}

void CloudController::OnCreate() {
    _body = Object().Get<Rigidbody>();
}

void CloudController::CreateClouds(const SpriteList& cloudSprites) {
    const Camera& camera = *TransitionManager::Instance->MainCamera;
    const float halfHeight = camera.OrthographicSize;
    const float halfWidth = halfHeight * camera.Aspect();
    const Vec2 origin = Object().Position();
    const float lowest = origin.y;
    const float highest = halfHeight - halfHeight / 3;

    const Template cloud = StateManager::ObjectTemplateListRef().GetFromAllTemplates(AllObjectTemplates::Cloud);
    Random& random = Random::Decoration();
    // One cloud is made per entry, so the array sets both the number and the mix of layers.
    for (const int layer : CloudLayers) {
        const Vec2 offset{random.Float(-halfWidth, halfWidth), random.Float(lowest, highest)};
        // Each cloud wraps around this object's x. It starts at most one half width away, inside
        // its range of 1.5 half widths, so none wraps at the outset.
        cloud.Instantiate<Cloud>(origin + offset)->Initialize(*this, layer, cloudSprites.GetRandom(), halfWidth);
    }
}

float CloudController::AirSpeed() const {
    return _body->Velocity().x;
}

void CloudController::OnPhysicsStep() {
    const float wind = BattleManagerBase::Instance->WindPower();
    // Only sizes are compared: with a wind of 4 the push lasts while the air is slower than 4,
    // then stops. A wind of 0 never pushes.
    if (std::abs(AirSpeed()) < std::abs(wind)) _body->AddForce({wind, 0});
}

} // namespace tarnhold
