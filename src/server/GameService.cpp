/*
 * Answers the game's web requests about castles, matches, rewards and timers. CallGameService
 * finds the handler for a method and path in a fixed table, parses the body, then authenticates
 * the ticket and runs the handler inside one Realm transaction, so that a refusal thrown on the
 * way leaves nothing changed. Handlers read their fields from a Call and return a plain Value,
 * which is put into the envelope as text once the transaction has ended. Standard exceptions
 * become refusals in the same envelope.
 */
#include "server/GameService.h"

#include "core/Json.h"
#include "server/ApiError.h"
#include "server/Realm.h"

#include <algorithm>

namespace tarnhold::server {
namespace {

constexpr size_t LongestCastleJson = 64 << 10;
constexpr int GauntletTimer = 0;
constexpr const char* NamelessRuler = "Unknown Ruler";
constexpr size_t LongestClaimName = 64;

// What a handler works on. It holds references, so it must not outlive the CallGameService that
// made it. Its Realm is already inside a transaction: a handler that called Transact would lock a
// mutex its own thread holds.
struct Call {
    server::Realm& Realm;
    PlayerId Player;
    const Value& Body;
};

/// The power is the server's own figure, and the player the ticket's: the body's word counts for neither. The castle
/// is kept as it fights, so that repeated or floating rooms neither swell what others are sent nor count as power.
Contender ReadContender(const Call& call) {
    const Value& castle = OptionalMap(call.Body, "castle");
    const Value& ruler = OptionalMap(call.Body, "player");
    const CastleRules& rules = call.Realm.Rules;
    const CastleData data = rules.AsItFights(rules.ReadCastle(RequiredText(castle, "json_data", LongestCastleJson)));
    std::string json = ToJson(data);
    // The limit above was on the text as sent. Written out again, the castle can have another
    // length, so what would be kept is measured too.
    if (json.size() > LongestCastleJson)
        throw ApiError(refusals::InvalidParams, "castle.json_data is over 64 KiB as it would be kept");
    return {.Player = call.Player,
            .Json = std::move(json),
            .Power = rules.GetPowerScore(data),
            .WinStreak = OptionalInt(castle, "win_streak"),
            .Theme = OptionalInt(ruler, "theme_id"),
            .Avatar = OptionalInt(ruler, "avatar_id"),
            .Level = OptionalInt(ruler, "level"),
            .DisplayName = DisplayText(ruler, "display_name")};
}

Value WritePlayer(const Realm& realm, const Contender& contender) {
    return Value::Map({{"player_id", contender.Player},
                       {"player_identifier", realm.Accounts.Get(contender.Player).Identifier},
                       {"theme_id", contender.Theme},
                       {"avatar_id", contender.Avatar},
                       {"display_name", contender.DisplayName.empty() ? NamelessRuler : contender.DisplayName},
                       {"level", contender.Level},
                       {"user_type", realm.Accounts.IsDeveloper(contender.Player) ? 1 : 0}});
}

Value WriteCastle(const Contender& contender) {
    return Value::Map(
        {{"json_data", contender.Json}, {"power_score", contender.Power}, {"win_streak", contender.WinStreak}});
}

Value StoreCastle(const Call& call) {
    const Contender contender = ReadContender(call);
    call.Realm.Arena.StoreCastle(contender);
    return WriteCastle(contender);
}

// The search goes by the castle in this request, not by one stored earlier.
Value FindOpponents(const Call& call) {
    Value opponents = Value::List();
    for (const Contender& opponent : call.Realm.Arena.FindOpponents(ReadContender(call)))
        opponents.Add(Value::Map({{"Castle", WriteCastle(opponent)}, {"Player", WritePlayer(call.Realm, opponent)}}));
    return Value::Map({{"opponents", opponents}});
}

/// A report without a result starts a match; one with a result settles it.
Value ReportMatch(const Call& call) {
    const Value& report = OptionalMap(call.Body, "match_result");
    std::int64_t match = OptionalInt(report, "match_result_id");
    const int opponent = OptionalInt(report, "player_opponent_id");
    const int result = OptionalInt(report, "result");

    // A body without `match_result` gives a null report, which IsMap keeps from starting a match.
    // The new match's id replaces the 0 and goes back in the answer, for the report that settles
    // it.
    if (report.IsMap() && match == 0 && result == 0)
        match = call.Realm.Arena.StartMatch(call.Player, opponent);
    else if (result >= static_cast<int>(MatchOutcome::Victory) && result <= static_cast<int>(MatchOutcome::Draw))
        call.Realm.Arena.SettleMatch(call.Player, match, static_cast<MatchOutcome>(result));
    else
        throw ApiError(refusals::InvalidParams, "match_result is neither a start nor a result");
    return Value::Map({{"match_result_id", match}, {"player_opponent_id", opponent}, {"result", result}});
}

Value GetRewards(const Call& call) {
    return Value::Map({{"wins", call.Realm.Arena.AwayWins(call.Player)}});
}

/// Takes the `wins` that the game has shown the player, or all when it names none: wins that came after the game
/// fetched them wait for the next claim. The same `claim` sent again, as after an answer lost on the way, gets the
/// first answer.
Value ClaimRewards(const Call& call) {
    const std::string claim = call.Body.IsMap() ? OptionalText(call.Body, "claim", LongestClaimName) : "";
    // This comes before the wins are counted: a repeated claim may find none left, and would then
    // be refused below instead of getting its first answer.
    if (!claim.empty())
        if (const std::optional<int> taken = call.Realm.Arena.ClaimedAwayWins(call.Player, claim))
            return Value::Map({{"wins", *taken}});
    const int held = call.Realm.Arena.AwayWins(call.Player);
    // The developer tools open the reward popup with wins that never were.
    if (held == 0 && !call.Realm.Accounts.IsDeveloper(call.Player))
        throw ApiError(refusals::AlreadySettled, "There are no wins to claim");
    // OptionalInt reads a missing member as 0, so the two are told apart here. With 5 wins held, a
    // body without `wins` asks for all 5, while one that says 0 is refused.
    const bool namesWins = call.Body.IsMap() && !call.Body.Get("wins").IsNull();
    const int wanted = namesWins ? OptionalInt(call.Body, "wins") : held;
    if (wanted <= 0 && held > 0) throw ApiError(refusals::InvalidParams, "wins must be positive");
    // With 5 held, asking for 3 takes 3 and asking for 9 takes 5. With none held, which only a
    // developer gets this far with, the result is 0 whatever was asked.
    const int claimed = std::clamp(wanted, 0, held);
    call.Realm.Arena.TakeAwayWins(call.Player, claimed, claim);
    return Value::Map({{"wins", claimed}});
}

Value GetTimers(const Call& call) {
    Value timers = Value::List();
    for (const auto& [key, time] : call.Realm.Arena.Timers(call.Player))
        timers.Add(Value::Map({{"Key", key}, {"Value", time.ToString()}}));
    return Value::Map({{"ServerTime", Clock::UtcNow().ToString()}, {"Timers", timers}});
}

/// The time in the request is ignored: a device's clock is easily set.
Value SetTimer(const Call& call) {
    // A missing `Key` reads as 0, which is also GauntletTimer, so such a request sets that timer.
    const int key = OptionalInt(call.Body, "Key");
    if (key != GauntletTimer) throw ApiError(refusals::InvalidParams, "There is no such timer");
    call.Realm.Arena.SetTimer(call.Player, key);
    return GetTimers(call);
}

// A player without a stored castle still gets an answer, made from a contender that holds only the
// id.
Value GetPlayer(const Call& call) {
    return WritePlayer(call.Realm, call.Realm.Arena.FindCastle(call.Player).value_or(Contender{call.Player}));
}

struct Endpoint {
    std::string_view Method;
    std::string_view Path;
    Value (*Handle)(const Call&);
};

// Method and path must both match exactly, so "/castle/" is not "/castle". IsGameEndpoint and
// CallGameService share this table, so a new row serves both.
constexpr Endpoint Endpoints[] = {
    {"POST", "/castle", StoreCastle},
    {"POST", "/castle/opponents", FindOpponents},
    {"POST", "/match/results", ReportMatch},
    {"GET", "/match/rewards", GetRewards},
    {"PUT", "/match/rewards/claim", ClaimRewards},
    {"GET", "/player/timers", GetTimers},
    {"POST", "/player/timers", SetTimer},
    {"GET", "/player", GetPlayer},
};

const Endpoint* FindEndpoint(std::string_view method, std::string_view path) {
    for (const Endpoint& endpoint : Endpoints)
        if (endpoint.Method == method && endpoint.Path == path) return &endpoint;
    return nullptr;
}

// `data` is JSON carried as a text within the JSON, so 3 wins arrive as "data": "{\"wins\":3}" and
// a client parses twice.
Reply Envelope(int status, std::string_view message, std::string data) {
    return {status, Value::Map({{"status_code", status}, {"message", message}, {"data", std::move(data)}})};
}

} // namespace

bool IsGameEndpoint(std::string_view method, std::string_view path) {
    return FindEndpoint(method, path) != nullptr;
}

Reply CallGameService(Realm& realm, const GameRequest& request) {
    try {
        const Endpoint* endpoint = FindEndpoint(request.Method, request.Path);
        if (!endpoint) throw ApiError(refusals::NotFound, "There is no such endpoint");
        // A claim of away rewards may come with a body, or, from older games, without one.
        const bool hasBody = request.Method == "POST" || (request.Method == "PUT" && !request.Body.empty());
        // Parsed before the transaction, so a malformed body is refused without waiting for the
        // realm's lock. Requests without a body hand a null Value to the handler.
        const Value body = hasBody ? ParseBody(request.Body) : Value();

        Value data;
        // Authentication and handler share one transaction, so the player cannot change between
        // them. The answer is only assigned here and is written out after the lock is released.
        realm.Transact([&] {
            const PlayerId player = realm.Accounts.Authenticate(request.Ticket);
            if (request.ClaimedIdentifier && *request.ClaimedIdentifier != realm.Accounts.Get(player).Identifier)
                throw ApiError(refusals::NotAuthorized, "The ticket is not that player's");
            data = endpoint->Handle({realm, player, body});
        });
        return Envelope(200, "OK", WriteJson(data));
    } catch (const std::exception&) {
        return GameServiceRefusal(ApiError::FromCurrentException());
    }
}

// Also serves refusals made before CallGameService is reached, such as a body over the limit. The
// error's message reaches the client word for word, and `data` is an empty text.
Reply GameServiceRefusal(const ApiError& error) {
    return Envelope(error.Reason.HttpStatus, error.what(), "");
}

} // namespace tarnhold::server
