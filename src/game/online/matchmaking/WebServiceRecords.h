#pragma once

#include "core/Codec.h"

namespace tarnhold {

// What travels to and from the game's web service. The members are named as the wire names them.

/// The envelope of every answer.
struct CloudScriptResponse {
    static void Describe(Schema<CloudScriptResponse>& schema);
    int status_code = 0;
    std::string message;
    /// The JSON of the endpoint's own record.
    std::string data;
};

struct CastleDTO {
    static void Describe(Schema<CastleDTO>& schema);
    std::string json_data{};
    /// Sent as 0: the service computes it.
    int power_score = 0;
    int win_streak = 0;
};

struct PlayerDTO {
    static void Describe(Schema<PlayerDTO>& schema);
    int player_id = 0;
    std::string player_identifier{};
    int theme_id = 0;
    int avatar_id = 0;
    std::string display_name{};
    int level = 0;
    int user_type = 0;
};

struct PlayerCastleDTO {
    static void Describe(Schema<PlayerCastleDTO>& schema);
    CastleDTO castle;
    PlayerDTO player;
};

struct MatchmakingOpponentDTO {
    static void Describe(Schema<MatchmakingOpponentDTO>& schema);
    CastleDTO Castle{};
    std::optional<PlayerDTO> Player{};
};

struct MatchmakingResponseDTO {
    static void Describe(Schema<MatchmakingResponseDTO>& schema);
    std::vector<MatchmakingOpponentDTO> opponents;
};

struct MatchResult {
    static void Describe(Schema<MatchResult>& schema);
    int match_result_id = 0;
    int player_opponent_id = 0;
    int result = 0;
};

struct MatchResultDTO {
    static void Describe(Schema<MatchResultDTO>& schema);
    MatchResult match_result{};
    std::optional<MatchmakingOpponentDTO> player{};
    std::optional<MatchmakingOpponentDTO> opponent{};
};

struct AFKRewardDTO {
    static void Describe(Schema<AFKRewardDTO>& schema);
    int wins = 0;
};

} // namespace tarnhold
