#pragma once

#include "game/framework/player/AvatarType.h"
#include "game/framework/player/IslandTheme.h"

namespace tarnhold {

/// The web service's record of the player.
struct ServerPlayerData {
    int PlayerId = 0;
    std::string PlayerIdentifier{};
    IslandTheme ThemeId = IslandTheme::Grass;
    AvatarType AvatarId = AvatarType::King;
    std::string DisplayName{};
    int Level = 0;
    /// 1 for a developer.
    int UserType = 0;
};

} // namespace tarnhold
