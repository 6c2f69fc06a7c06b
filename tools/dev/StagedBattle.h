#pragma once

#include "core/Handle.h"

#include <string>

namespace tarnhold {

class Application;
class DebugBattleManager;

/// The real battle between two castles, given as JSON, in a game whose managers exist. The caller runs the frames.
class StagedBattle final {
public:
    StagedBattle(Application& game, const std::string& castleA, const std::string& castleB);

    /// Settled, or given up after five minutes of game time.
    bool IsOver() const;
    /// "Victory", "Defeat" or "Draw" from A's side, or "Unfinished".
    std::string Result() const;
    double Seconds() const;

private:
    bool IsSettled() const;

    Handle<DebugBattleManager> _battle;
    double _start;
};

} // namespace tarnhold
