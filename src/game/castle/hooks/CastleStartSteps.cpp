// The castle layer's part of the start: for a returning player, the built-in castles' power scores, before the kingdom.

#include "game/castle/CastleSaveLoader.h"
#include "game/framework/start/StartManager.h"

namespace tarnhold {
namespace {

[[maybe_unused]] const bool Registered =
    (StartManager::OnReturningPlayer.Subscribe(nullptr, [] { CastleSaveLoader::Instance->Initialize(); }), true);

} // namespace
} // namespace tarnhold
