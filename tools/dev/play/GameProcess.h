#pragma once

#include "dev/play/Play.h"
#include "dev/play/Script.h"

#include <sys/types.h>

namespace tarnhold {

/// One life of the game, in a child process, so that the next life starts as fresh as a player's would.
/// The simulated clock of the calling process follows the child's.
class GameProcess final {
public:
    enum class Outcome { Running, Ended, Failed };

    explicit GameProcess(const PlayOptions& options);
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    /// A failure has been explained on standard error by the time this returns.
    Outcome Run(const ScriptLine& line);

private:
    int WaitForExit();

    pid_t _child = -1;
    int _socket = -1;
};

} // namespace tarnhold
