#pragma once

#include <cstdint>
#include <filesystem>

namespace tarnhold {

struct DuelOptions {
    /// Castle JSON files.
    std::filesystem::path CastleA;
    std::filesystem::path CastleB;
    int Battles = 1;
    /// Of the first battle; each further one takes the next.
    uint64_t Seed = 1;
};

/// Fights the real battle between two castles without drawing, and prints one JSON line for each, from A's side.
/// Answers the exit status: 2 for a castle that the game would refuse, 1 when the game logged an error.
int Duel(const DuelOptions& options);

} // namespace tarnhold
