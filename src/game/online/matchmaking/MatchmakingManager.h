#pragma once

#include "game/battle/modes/MatchmakingOpponent.h"
#include "game/framework/core/ImmortalSingletonBase.h"
#include "game/framework/player/PlayerTimersDTO.h"
#include "game/framework/player/ServerPlayerData.h"
#include "game/online/matchmaking/WebService.h"

namespace tarnhold {

enum class BattleResultState : int;

struct MatchResult;

struct AFKReward {
    /// Battles that the player's castle has won since the last claim.
    int Wins = 0;
};

/// The client of the game's web service: opponents, match reports, away rewards and timers.
/// Callbacks may be empty. They run in a later frame, or at once while the player is not logged in.
class MatchmakingManager final : public ImmortalSingletonBase<MatchmakingManager> {
public:
    static void Describe(Schema<MatchmakingManager>& schema);

    using Done = std::function<void(bool success)>;
    /// The record is null after a failure.
    template <class Record>
    using Answer = std::function<void(bool success, std::shared_ptr<const Record>)>;
    using MatchCallback = std::function<void(bool success, int matchResultId)>;

    /// Replaces the cached opponents. While a fetch runs, another is ignored and its callback dropped.
    void FetchOpponents(Done callback = {});
    bool FetchingOpponents() const { return _fetchingOpponents; }
    /// The server answered the last search for opponents, or some opponent is cached. A player whom nobody else
    /// matches is connected all the same: the battles against the built-in castles go on.
    bool Connected() const { return _serverAnswered || !_cachedOpponents.empty(); }

    void ForgetOpponents() {
        _cachedOpponents.clear();
        _serverAnswered = false;
    }
    /// Takes the cached opponent nearest to the adjusted power, or makes a bot when there is none. Never waits.
    MatchmakingOpponent GetOpponent(int playerPowerScore, int winStreak);

    /// From 0.8 times the power without a streak to 1.5 times after 14 wins.
    static int GetWinstreakAdjustedPowerScore(int playerPowerScore, int winStreak);

    /// Uploads the current blueprint, for other players to meet.
    void StorePlayerCastleData(Done callback = {});

    void ReportMatchStart(MatchCallback callback, int opponentId, const std::string& playerCastleJson,
                          const std::string& opponentCastleJson);
    /// Settles the match. An answer that does not come is asked for again a few times: an unsettled match counts for
    /// nothing, and one that was settled already refuses a second result.
    void ReportMatchResult(MatchCallback callback, int matchResultId, BattleResultState result);
    /// Starts and settles a match whose start was never answered. A start whose answer was lost stays unsettled, and
    /// counts for nothing, as a retreat does.
    void ReportMatchAfresh(int opponentId, const std::string& playerCastleJson, const std::string& opponentCastleJson,
                           BattleResultState result);

    void FetchAFKRewards(Answer<AFKReward> callback);
    /// Claims the `wins` that the player was shown; those that came since stay for a later claim. The `claim` names it,
    /// so that the server answers it alike when it comes again. `taken` is the wins that the server took, after
    /// `Succeeded`.
    void ClaimAFKRewards(int wins, const std::string& claim,
                         std::function<void(WebService::Outcome outcome, int taken)> callback);

    void FetchPlayerTimers(Answer<PlayerTimersDTO> callback);
    /// Sets the timer to the present.
    void SetPlayerTimer(PlayerServerTimers timer, Answer<PlayerTimersDTO> callback);
    void FetchPlayerData(Answer<ServerPlayerData> callback);

    /// Whether the name looks like one of the generator's.
    static bool IsDefaultName(std::string_view name);

private:
    /// Sends a request and reads its answer; one that does not read as a `Record` is a failure.
    template <class Record>
    void Request(const std::string& url, const std::string& body, const char* method, Answer<Record> callback);
    void ReportMatch(const std::string& body, MatchCallback callback);
    /// Sends again, a few times and a few seconds apart, until an answer says that it worked.
    void Persist(std::function<void(MatchCallback)> send, MatchCallback callback, int attemptsLeft);
    static void HandleMatchResultResponse(bool success, const std::shared_ptr<const MatchResult>& match,
                                          const MatchCallback& callback);

    std::vector<MatchmakingOpponent> _cachedOpponents;
    bool _fetchingOpponents = false;
    /// Whether the last search for opponents had an answer, even one with nobody in it.
    bool _serverAnswered = false;
};

} // namespace tarnhold
