/*
 * Matches players against each other's stored castles and keeps the results. A castle is saved
 * with its power and a random lot, FindOpponents searches around a point in that order, and a
 * match is then started and settled once. A challenger's defeat adds an away win to the opponent,
 * which the opponent later collects under a claim that can be looked up again. Refusals throw
 * ApiError.
 */
#include "server/Arena.h"

#include "core/Log.h"
#include "rules/CastleRules.h"
#include "server/ApiError.h"

#include <algorithm>
#include <limits>

namespace tarnhold::server {
namespace {

// Two searches, each going both ways, give at most 16 opponents before duplicates are dropped.
constexpr int NeighboursEachWay = 4;
/// An opponent has between half and twice the challenger's power, give or take this much.
constexpr int PowerLeeway = 300;
constexpr std::int64_t MatchesKept = 1'000'000;

// Castles of equal power are ordered by a random lot, and each search starts at another, so that all get their turn.
constexpr Sql Stronger = "SELECT player FROM castles WHERE (power, lot) >= (?, ?) AND power <= ? AND player != ? "
                         "ORDER BY power, lot LIMIT ?";
// Stronger takes the starting point itself and Weaker only what lies below it, so one pair of
// searches cannot return a castle twice. Both need their parameters in the same order, because
// collect binds them alike.
constexpr Sql Weaker = "SELECT player FROM castles WHERE (power, lot) < (?, ?) AND power >= ? AND player != ? "
                       "ORDER BY power DESC, lot DESC LIMIT ?";

/// The power that the client will look for: 80% without a win, and 5% more for each of up to 14.
int SoughtPower(const Contender& challenger) {
    // A power of 1000 gives 800 without a win, 1000 after four and 1500 from fourteen on.
    return challenger.Power * (80 + 5 * std::clamp(challenger.WinStreak, 0, 14)) / 100;
}

} // namespace

// Replaces the whole row, so each save also draws a new lot and moves the castle among those of
// equal power. The values go in by position and must follow the table's column order.
void Arena::StoreCastle(const Contender& contender) {
    _database.Execute("INSERT OR REPLACE INTO castles VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)", contender.Player,
                      contender.Power, DrawLot(), contender.WinStreak, contender.Theme, contender.Avatar,
                      contender.Level, contender.DisplayName, contender.Json);
}

// Changes are gathered first and written after the reading ends, since updating rows under an open
// SELECT in SQLite may make it meet them again or miss them. A castle that cannot be read is
// logged and does not stop the others.
void Arena::RecountPowers(const CastleRules& rules) {
    std::vector<std::pair<PlayerId, int>> changed;
    for (Rows rows = _database.Query("SELECT player, power, json FROM castles"); rows.Next();) {
        try {
            const int power = rules.GetPowerScore(rules.ReadCastle(rows.Text(2)));
            if (power != rows.Int(1)) changed.emplace_back(rows.Integer(0), power);
        } catch (const DataError& error) {
            // A castle naming an item that is no longer sold keeps its figure, as it keeps its rooms.
            Log::Warning("The castle of player {} keeps its power of {}: {}", rows.Integer(0), rows.Int(1),
                         error.what());
        }
    }
    for (const auto& [player, power] : changed)
        _database.Execute("UPDATE castles SET power = ? WHERE player = ?", power, player);
}

std::optional<Contender> Arena::FindCastle(PlayerId player) const {
    Rows row = _database.Query(
        "SELECT json, power, win_streak, theme, avatar, level, display_name FROM castles WHERE player = ?", player);
    if (!row.Next()) return std::nullopt;
    return Contender{player, row.Text(0), row.Int(1), row.Int(2), row.Int(3), row.Int(4), row.Int(5), row.Text(6)};
}

// Searches around the challenger's own power and around the power the client will look for, then
// puts the closest to the challenger first. The limits come from the real power both times: at
// 1000 they are 200 and 2300. The list may be empty.
std::vector<Contender> Arena::FindOpponents(const Contender& challenger) {
    std::vector<Contender> opponents;
    const auto collect = [&](Sql direction, int power, int lot, int limit) {
        Rows rows = _database.Query(direction, power, lot, limit, challenger.Player, NeighboursEachWay);
        // The two searches can overlap, so a player already collected is skipped. The row was just
        // read from the same table, so FindCastle has a value.
        while (rows.Next())
            if (std::ranges::count(opponents, rows.Integer(0), &Contender::Player) == 0)
                opponents.push_back(FindCastle(rows.Integer(0)).value());
    };
    for (const int power : {challenger.Power, SoughtPower(challenger)}) {
        const int lot = DrawLot();
        collect(Stronger, power, lot, challenger.Power * 2 + PowerLeeway);
        collect(Weaker, power, lot, challenger.Power / 2 - PowerLeeway);
    }
    std::ranges::stable_sort(opponents, {},
                             [&](const Contender& opponent) { return std::abs(opponent.Power - challenger.Power); });
    return opponents;
}

std::int64_t Arena::StartMatch(PlayerId player, PlayerId opponent) {
    if (opponent == player) throw ApiError(refusals::InvalidParams, "A castle cannot fight itself");
    // Opponent 0 passes without a castle and stands for a match against no stored player.
    if (opponent != 0 && !_database.Scalar("SELECT 1 FROM castles WHERE player = ?", opponent))
        throw ApiError(refusals::NotFound, "The opponent has no castle");
    _database.Execute("INSERT INTO matches (player, opponent) VALUES (?, ?)", player, opponent);
    const std::int64_t match = _database.LastInsertedId();
    // Only the newest million ids are kept. Settling an older match is refused as if it had never
    // been started.
    _database.Execute("DELETE FROM matches WHERE id <= ?", match - MatchesKept);
    return match;
}

void Arena::SettleMatch(PlayerId player, std::int64_t match, MatchOutcome outcome) {
    // An unknown match reads as player 0, so this one test refuses both a missing match and
    // somebody else's.
    if (_database.Scalar("SELECT player FROM matches WHERE id = ?", match) != player)
        throw ApiError(refusals::NotFound, "The player has started no such match");
    // The condition on result lets only the first report through; a repeat changes no row and
    // cannot count the away win twice. This relies on the stored outcome being other than 0.
    if (!_database.Execute("UPDATE matches SET result = ? WHERE id = ? AND result = 0", static_cast<int>(outcome),
                           match))
        throw ApiError(refusals::AlreadySettled, "The match has its result");
    if (outcome == MatchOutcome::Defeat)
        _database.Execute(
            "UPDATE players SET away_wins = away_wins + 1 WHERE id = (SELECT opponent FROM matches WHERE id = ?)",
            match);
}

int Arena::AwayWins(PlayerId player) const {
    return static_cast<int>(_database.Scalar("SELECT away_wins FROM players WHERE id = ?", player));
}

// Subtracts rather than resets, so wins that arrive after the player read the count are kept: 5
// less 3 leaves 2. It does not look for an earlier claim itself, so a caller must ask
// ClaimedAwayWins first or a repeated request subtracts again.
void Arena::TakeAwayWins(PlayerId player, int wins, std::string_view claim) {
    _database.Execute("UPDATE players SET away_wins = max(0, away_wins - ?) WHERE id = ?", wins, player);
    if (!claim.empty()) _database.Execute("INSERT OR REPLACE INTO away_claims VALUES (?, ?, ?)", player, claim, wins);
}

// Nothing means the claim was never made, which differs from a claim of 0 wins.
std::optional<int> Arena::ClaimedAwayWins(PlayerId player, std::string_view claim) const {
    Rows rows = _database.Query("SELECT wins FROM away_claims WHERE player = ? AND id = ?", player, claim);
    return rows.Next() ? std::optional(rows.Int(0)) : std::nullopt;
}

// The time is the server's clock at this moment, and setting the same key again overwrites it.
void Arena::SetTimer(PlayerId player, int key) {
    _database.Execute("INSERT OR REPLACE INTO timers VALUES (?, ?, ?)", player, key, Clock::UtcNow().Ticks);
}

OrderedMap<int, DateTime> Arena::Timers(PlayerId player) const {
    OrderedMap<int, DateTime> timers;
    for (Rows rows = _database.Query("SELECT key, time FROM timers WHERE player = ?", player); rows.Next();)
        timers[rows.Int(0)] = {rows.Integer(1), DateTimeKind::Utc};
    return timers;
}

int Arena::DrawLot() {
    return _random.Int(0, std::numeric_limits<int>::max());
}

} // namespace tarnhold::server
