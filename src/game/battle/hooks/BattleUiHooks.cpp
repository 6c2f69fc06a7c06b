// What the shared input asks of the battle.

#include "game/battle/BattleManagerBase.h"
#include "game/framework/ui/InputManager.h"

namespace tarnhold {
namespace {

std::optional<Vec2> AimOrigin() {
    if (!BattleManagerBase::Instance) return std::nullopt;
    return BattleManagerBase::Instance->AimPosOrigin;
}

[[maybe_unused]] const bool Registered = (InputManager::BattleAimOrigin.Answer(&AimOrigin), true);

} // namespace
} // namespace tarnhold
