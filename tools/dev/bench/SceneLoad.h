#pragma once

#include "game/framework/state/GameState.h"

namespace tarnhold {

/// The scenes whose first frames the benchmarks time: every kind of battle, and the kingdom.
inline constexpr NextGameState TimedScenes[] = {NextGameState::ToAutoBattle, NextGameState::ToBattle,
                                                NextGameState::ToGauntletBattle, NextGameState::ToDebugBattle,
                                                NextGameState::ToKingdom};

/// Enters the state that begins `target` and orders its scene, which loads in the next frame.
void OrderSceneLoad(NextGameState target);

} // namespace tarnhold
