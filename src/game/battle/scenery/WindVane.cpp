/*
 * Eases the flag's horizontal scale towards the wind's direction each frame.
 */
#include "game/battle/scenery/WindVane.h"

#include "game/battle/BattleManagerBase.h"

namespace tarnhold {
namespace {

constexpr float ScaleChangePerSecond = 4;

} // namespace

DESCRIBE(WindVane) {}

void WindVane::OnUpdate() {
    // A mirrored parent would flip the flag once more; multiplying by its sign cancels that.
    const float downwind = Sign(BattleManagerBase::Instance->WindPower()) * Sign(Object().Parent()->Scale().x);
    const Vec2 scale = Object().LocalScale();
    // A full turn from 1 to -1 takes half a second.
    Object().SetLocalScale({MoveTowards(scale.x, downwind, ScaleChangePerSecond * Time::Delta()), scale.y});
}

} // namespace tarnhold
