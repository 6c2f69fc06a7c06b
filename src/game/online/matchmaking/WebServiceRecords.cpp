/*
 * Names the members of each record that its JSON carries; as they bear the wire's own names,
 * renaming one changes what is exchanged with the service.
 */
#include "game/online/matchmaking/WebServiceRecords.h"

#include "core/Schema.h"

namespace tarnhold {

DESCRIBE(CloudScriptResponse) {
    FIELDS(status_code, message, data);
}

DESCRIBE(CastleDTO) {
    FIELDS(json_data, power_score, win_streak);
}

DESCRIBE(PlayerDTO) {
    FIELDS(player_id, player_identifier, theme_id, avatar_id, display_name, level, user_type);
}

DESCRIBE(PlayerCastleDTO) {
    FIELDS(castle, player);
}

// Capitalized on the wire, unlike the castle and player of PlayerCastleDTO.
DESCRIBE(MatchmakingOpponentDTO) {
    FIELDS(Castle, Player);
}

DESCRIBE(MatchmakingResponseDTO) {
    FIELDS(opponents);
}

DESCRIBE(MatchResult) {
    FIELDS(match_result_id, player_opponent_id, result);
}

DESCRIBE(MatchResultDTO) {
    FIELDS(match_result, player, opponent);
}

DESCRIBE(AFKRewardDTO) {
    FIELDS(wins);
}

} // namespace tarnhold
