#pragma once

#include "game/framework/player/AvatarType.h"
#include "game/framework/player/IslandTheme.h"

namespace tarnhold {

NAMED_ENUM(BattleOpponentType, Bot, PvP);

/// The other side of an automatic battle.
struct MatchmakingOpponent {
    /// The web service's id and the backend's; 0 and empty for a bot.
    int PlayerId = 0;
    std::string PlayerPlayFabId{};
    /// Castle JSON.
    std::string RawCastleData{};
    int ServerPowerScore = 0;
    std::string OpponentName{};
    int OpponentLevel = 0;
    IslandTheme OpponentTheme = IslandTheme::Grass;
    AvatarType OpponentAvatar = AvatarType::King;
    BattleOpponentType OpponentType = BattleOpponentType::Bot;
    /// The name of a bot's built-in castle; empty for a player.
    std::string OpponentIdentifier{};
};

} // namespace tarnhold
