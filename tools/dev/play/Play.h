#pragma once

#include "app/Application.h"
#include "dev/play/LinkSettings.h"

namespace tarnhold {

struct PlayOptions {
    ApplicationOptions Game{.Mute = true, .Offscreen = true};
    std::filesystem::path Script;
    uint64_t Seed = 1;
    /// When empty: a fixed date, so that runs repeat, or the present with another server, which keeps its own time.
    std::string Now;
    bool KeepGoing = false;
    /// Set once a script has given a `link` command; it holds for every later life of the game.
    std::optional<LinkSettings> Link;
};

/// Plays a script against the whole game. Returns the exit status.
int Play(PlayOptions options);

} // namespace tarnhold
