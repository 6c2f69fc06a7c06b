#pragma once

#include <filesystem>
#include <vector>

namespace tarnhold {

/// Prints one JSON line for each castle file: its power as the game counts it and how many of its rooms would not
/// stand (the builder never leaves a room without support, so a castle with such rooms is not one a player makes), or
/// why the game refuses it. Answers 2 when it refuses one.
int CastlePower(const std::vector<std::filesystem::path>& files);

} // namespace tarnhold
