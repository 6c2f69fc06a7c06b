/*
 * Finds opponents, reports matches, and exchanges away rewards, timers and player data with the
 * web service. Fetched opponents wait in a cache. GetOpponent answers at once from it, or with a
 * generated bot when it is empty, and starts another fetch when the cache runs out or fits badly.
 * Most answers pass through Request, which turns JSON into a record before the callback sees it;
 * claims keep the finer outcome of the web service instead. Match reports are repeated through
 * Persist, which waits between attempts.
 */
#include "game/online/matchmaking/MatchmakingManager.h"

#include "engine/Scene.h"
#include "game/castle/CastleSaveLoader.h"
#include "game/framework/player/IslandThemeData.h"
#include "game/framework/player/PlayerData.h"
#include "game/framework/resources/BattleResultState.h"
#include "game/online/LogText.h"
#include "game/online/backend/PlayFabManager.h"
#include "game/online/matchmaking/NameGenerator.h"
#include "game/online/matchmaking/ServerConfiguration.h"
#include "game/online/matchmaking/WebService.h"
#include "game/online/matchmaking/WebServiceRecords.h"
#include "rules/CastleRules.h"

namespace tarnhold {
namespace {

constexpr int LongestCountedStreak = 14;
/// The streak at which opponents are as strong as the player, and the wins that add the player's power once more.
constexpr int EvenStreak = 4;
constexpr float WinsPerDoubling = 20;
/// An opponent within a tenth of the sought power, or at least this, is a fair one.
constexpr float NarrowestWindow = 50;
constexpr float BotPowerPerLevel = 50;
constexpr int ReportAttempts = 3;
constexpr double ReportRetryInterval = 5;

const ServerConfiguration& Config() {
    return ServerConfiguration::Reference();
}

PlayerCastleDTO ConstructMatchmakingDTO() {
    const PlayerData& player = PlayerData::Current();
    return {{.json_data = CastleSaveLoader::Instance->GetRawCastleJsonOrDefault(player.CurrentCastleBlueprint),
             .win_streak = player.WinStreak},
            {.player_identifier = PlayFabManager::Instance->PlayFabId(),
             .theme_id = static_cast<int>(player.CurrentIslandTheme),
             .avatar_id = static_cast<int>(player.CurrentAvatarType),
             .display_name = player.PlayerName.value_or(""),
             .level = player.PlayerLevel,
             .user_type = player.IsDeveloper() ? 1 : 0}};
}

MatchmakingOpponent ToOpponent(const CastleDTO& castle, const PlayerDTO& player) {
    // The server's numbers are cast first and checked below, where an unknown theme becomes Grass
    // and an unknown avatar King.
    const auto theme = static_cast<IslandTheme>(player.theme_id);
    const auto avatar = static_cast<AvatarType>(player.avatar_id);
    const std::string& name = player.display_name;
    // A player who never chose a name is shown by number, so an empty or default name with player
    // id 42 becomes "Player 42".
    const bool isNameless = name.empty() || name == "Unknown Ruler" || MatchmakingManager::IsDefaultName(name);
    return {.PlayerId = player.player_id,
            .PlayerPlayFabId = player.player_identifier,
            .RawCastleData = castle.json_data,
            .ServerPowerScore = castle.power_score,
            .OpponentName = isNameless ? fmt::format("Player {}", player.player_id) : name,
            .OpponentLevel = player.level,
            .OpponentTheme = IslandThemeExtensions::IsValid(theme) ? theme : IslandTheme::Grass,
            .OpponentAvatar = IsDefined(avatar) ? avatar : AvatarType::King,
            .OpponentType = BattleOpponentType::PvP};
}

/// Leaves out those whose castle cannot be built.
std::vector<MatchmakingOpponent> ToOpponents(const MatchmakingResponseDTO& response) {
    std::vector<MatchmakingOpponent> opponents;
    for (const MatchmakingOpponentDTO& entry : response.opponents)
        if (entry.Player && CastleRules::Reference().TryReadCastle(entry.Castle.json_data))
            opponents.push_back(ToOpponent(entry.Castle, *entry.Player));
    return opponents;
}

MatchmakingOpponent MakeBot(int soughtPower) {
    const CastleText& castle = CastleSaveLoader::Instance->GetClosestCastle(soughtPower);
    MatchmakingOpponent bot{.RawCastleData = castle.Text,
                            .ServerPowerScore = CastleSaveLoader::GetPowerScore(castle),
                            .OpponentIdentifier = castle.Name};
    bot.OpponentTheme = IslandThemeExtensions::GetRandomTheme();
    bot.OpponentAvatar = StrangerAvatar(PlayerData::Current().CurrentAvatarType, Random::Rules());
    bot.OpponentName = NameGenerator::Reference().GetRandomName();
    const float level = static_cast<float>(bot.ServerPowerScore) / BotPowerPerLevel;
    // The level follows from the castle's power, with a tenth of spread either way. A power of 500
    // gives a base of 10, which varies between 9 and 11, is rounded up and raised by one: level 10
    // to 12. The added one keeps a castle without power at level 1.
    bot.OpponentLevel = CeilToInt(level * Random::Rules().Float(0.9f, 1.1f)) + 1;
    return bot;
}

/// Passes an answer on to a callback that wants another record.
template <class From, class To>
MatchmakingManager::Answer<From> Converting(MatchmakingManager::Answer<To> callback, To (*convert)(const From&)) {
    return [=](bool success, std::shared_ptr<const From> record) {
        // A failed answer carries no record, so convert is not called and the callback receives
        // null.
        if (callback) callback(success, success ? std::make_shared<const To>(convert(*record)) : nullptr);
    };
}

AFKReward ToReward(const AFKRewardDTO& reward) {
    return {reward.wins};
}

ServerPlayerData ToPlayerData(const PlayerDTO& player) {
    return {.PlayerId = player.player_id,
            .PlayerIdentifier = player.player_identifier,
            .ThemeId = static_cast<IslandTheme>(player.theme_id),
            .AvatarId = static_cast<AvatarType>(player.avatar_id),
            .DisplayName = player.display_name,
            .Level = player.level,
            .UserType = player.user_type};
}

PlayerTimersDTO InUtc(const PlayerTimersDTO& received) {
    // The received record is const and shared, so the times are converted in a copy.
    PlayerTimersDTO timers = received;
    timers.ServerTime = timers.ServerTime.ToUtc();
    for (ServerTimerDTO& timer : timers.Timers) timer.Value = timer.Value.ToUtc();
    return timers;
}

} // namespace

DESCRIBE(MatchmakingManager) {}

// Reads the answer into a Record and reports success only when one came out of it. A failed
// request, unreadable JSON and an answer that holds no record all reach the callback as false with
// null. The callback is called without a test, so it must not be empty; the callers here pass a
// lambda that tests the outer one.
template <class Record>
void MatchmakingManager::Request(const std::string& url, const std::string& body, const char* method,
                                 Answer<Record> callback) {
    const auto onAnswer = [url, callback](bool success, const std::string& data) {
        std::shared_ptr<Record> record;
        try {
            if (success) record = FromJson<std::shared_ptr<Record>>(data);
        } catch (const DataError& error) {
            Log::Warning("The answer from {} is unreadable: {}", url, error.what());
        }
        callback(record != nullptr, record);
    };
    WebService::SendRequest(Config(), url, body, method, WhileAlive(this, onAnswer));
}

void MatchmakingManager::FetchOpponents(Done callback) {
    // One fetch runs at a time. A call made meanwhile is dropped together with its callback, so a
    // caller must not wait for that callback.
    if (_fetchingOpponents) return;
    // Built before the flag is set: if this throws, the flag is not left standing, which would
    // block later fetches.
    const std::string body = ToJson(ConstructMatchmakingDTO());
    _fetchingOpponents = true;
    const auto onAnswer = [this, callback](bool success, std::shared_ptr<const MatchmakingResponseDTO> response) {
        _fetchingOpponents = false;
        _serverAnswered = success;
        // Success replaces the whole cache, even by an empty one; a failure keeps the opponents
        // that are left.
        if (success) {
            _cachedOpponents = ToOpponents(*response);
            Log::Info("Got {} opponents", _cachedOpponents.size());
        }
        if (callback) callback(success);
    };
    Request<MatchmakingResponseDTO>(Config().CastleOpponentsURL(), body, "POST", onAnswer);
}

// Scales the player's power by the win streak. For a power of 1000, a streak of 0 seeks 800, a
// streak of 4 seeks 1000, and a streak of 14 or more seeks 1500.
int MatchmakingManager::GetWinstreakAdjustedPowerScore(int playerPowerScore, int winStreak) {
    const float factor =
        (static_cast<float>(std::min(LongestCountedStreak, winStreak)) - EvenStreak) / WinsPerDoubling + 1;
    return RoundToInt(factor * static_cast<float>(playerPowerScore));
}

MatchmakingOpponent MatchmakingManager::GetOpponent(int playerPowerScore, int winStreak) {
    const int sought = GetWinstreakAdjustedPowerScore(playerPowerScore, winStreak);
    if (_cachedOpponents.empty()) {
        // The player does not wait for the server: a bot fills in now, and the fetch serves later
        // calls.
        MatchmakingOpponent bot = MakeBot(sought);
        FetchOpponents();
        return bot;
    }

    const auto gap = [sought](const MatchmakingOpponent& other) {
        // Widened to 64 bits before subtracting, since the difference of two ints may not fit in
        // an int.
        return std::abs(int64_t{other.ServerPowerScore} - sought);
    };
    const auto nearest = std::ranges::min_element(_cachedOpponents, {}, gap);
    // Moved out before the erase, which invalidates the iterator. Taking the opponent out of the
    // cache keeps one fetched entry from being served twice.
    MatchmakingOpponent opponent = std::move(*nearest);
    _cachedOpponents.erase(nearest);

    // The window is a tenth of the sought power but at least 50: a sought power of 300 allows 50,
    // and one of 1000 allows 100. An opponent outside it is still returned; the misfit only asks
    // for a better selection next time.
    const float window = std::max(NarrowestWindow, static_cast<float>(sought) / 10);
    if (static_cast<float>(gap(opponent)) > window || _cachedOpponents.empty()) FetchOpponents();
    return opponent;
}

void MatchmakingManager::StorePlayerCastleData(Done callback) {
    const auto onAnswer = [callback](bool success, const std::string&) {
        Log::Info("Stored player castle: {}", FlagText(success));
        if (callback) callback(success);
    };
    WebService::SendRequest(Config(), Config().CastleSaveURL(), ToJson(ConstructMatchmakingDTO()), "POST",
                            WhileAlive(this, onAnswer));
}

// Opens a match on the server. The callback receives the match id from the answer, which
// ReportMatchResult needs to report how the battle ended. This sends once; ReportMatchAfresh adds
// the repeats.
void MatchmakingManager::ReportMatchStart(MatchCallback callback, int opponentId, const std::string& playerCastleJson,
                                          const std::string& opponentCastleJson) {
    const MatchResultDTO report{.match_result = {.player_opponent_id = opponentId},
                                .player = MatchmakingOpponentDTO{{playerCastleJson}},
                                .opponent = MatchmakingOpponentDTO{{opponentCastleJson}}};
    ReportMatch(ToJson(report), std::move(callback));
}

void MatchmakingManager::ReportMatchResult(MatchCallback callback, int matchResultId, BattleResultState result) {
    const MatchResultDTO report{.match_result = {.match_result_id = matchResultId, .result = static_cast<int>(result)}};
    // The body is written once and captured by value, so each attempt sends the same report.
    Persist([this, body = ToJson(report)](MatchCallback done) { ReportMatch(body, std::move(done)); },
            std::move(callback), ReportAttempts);
}

// Reports a battle from its start when there is no match id to build on. The start is repeated
// until it succeeds or its attempts run out, and the result then follows with attempts of its own.
void MatchmakingManager::ReportMatchAfresh(int opponentId, const std::string& playerCastleJson,
                                           const std::string& opponentCastleJson, BattleResultState result) {
    const auto start = [=, this](MatchCallback done) {
        ReportMatchStart(std::move(done), opponentId, playerCastleJson, opponentCastleJson);
    };
    const auto settle = [this, result](bool success, int matchResultId) {
        // A failed start brings only the id 0, so no result is sent for it.
        if (success) ReportMatchResult({}, matchResultId, result);
    };
    Persist(start, settle, ReportAttempts);
}

// Sends, and after a failure waits and calls itself with one attempt fewer. With 3 attempts there
// are at most three sends, with 5 seconds between a failed answer and the next one. The callback
// hears only the final outcome.
void MatchmakingManager::Persist(std::function<void(MatchCallback)> send, MatchCallback callback, int attemptsLeft) {
    send([=, this](bool success, int matchResultId) {
        if (success || attemptsLeft <= 1) {
            if (callback) callback(success, matchResultId);
            return;
        }
        Log::Info("Reporting the match again");
        Delay(ReportRetryInterval, [=, this] { Persist(send, callback, attemptsLeft - 1); });
    });
}

void MatchmakingManager::ReportMatch(const std::string& body, MatchCallback callback) {
    Request<MatchResult>(Config().ReportMatchResultURL(), body, "POST",
                         [callback](bool success, const std::shared_ptr<const MatchResult>& match) {
                             HandleMatchResultResponse(success, match, callback);
                         });
}

void MatchmakingManager::HandleMatchResultResponse(bool success, const std::shared_ptr<const MatchResult>& match,
                                                   const MatchCallback& callback) {
    // The id is 0 whenever there is no match to take it from, so callers must look at success
    // first.
    if (callback) callback(success, success && match ? match->match_result_id : 0);
}

void MatchmakingManager::FetchAFKRewards(Answer<AFKReward> callback) {
    Request(Config().GetAFKRewardsURL(), "", "GET", Converting(std::move(callback), ToReward));
}

// Claims the wins under the caller's id. The callback receives the number the server took, which
// is 0 unless the outcome is Succeeded.
void MatchmakingManager::ClaimAFKRewards(int wins, const std::string& claim,
                                         std::function<void(WebService::Outcome, int)> callback) {
    const auto onAnswer = [callback](WebService::Outcome outcome, const std::string& data) {
        int taken = 0;
        if (outcome == WebService::Outcome::Succeeded) {
            try {
                taken = FromJson<AFKRewardDTO>(data).wins;
            } catch (const DataError& error) {
                // What the server took is unknown; the claim, sent again, tells.
                Log::Warning("The answer to a claim of away rewards is unreadable: {}", error.what());
                outcome = WebService::Outcome::Unanswered;
            }
        }
        if (callback) callback(outcome, taken);
    };
    WebService::SendRequestFor(Config(), Config().ClaimAFKRewardsURL(),
                               WriteJson(Value::Map({{"wins", wins}, {"claim", claim}})), "PUT",
                               WhileAlive(this, onAnswer));
}

void MatchmakingManager::FetchPlayerTimers(Answer<PlayerTimersDTO> callback) {
    Request(Config().PlayerTimersURL(), "", "GET", Converting(std::move(callback), InUtc));
}

void MatchmakingManager::SetPlayerTimer(PlayerServerTimers timer, Answer<PlayerTimersDTO> callback) {
    // The timer is stamped with this device's clock in UTC, and the answer comes back with its
    // times converted to UTC as well.
    Request(Config().PlayerTimersURL(), ToJson(ServerTimerDTO{timer, Clock::UtcNow()}), "POST",
            Converting(std::move(callback), InUtc));
}

void MatchmakingManager::FetchPlayerData(Answer<ServerPlayerData> callback) {
    Request(Config().PlayerURL(), "", "GET", Converting(std::move(callback), ToPlayerData));
}

bool MatchmakingManager::IsDefaultName(std::string_view name) {
    return NameGenerator::Reference().IsDefaultName(name);
}

} // namespace tarnhold
