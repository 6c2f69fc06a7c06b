#pragma once

#include "core/OrderedMap.h"
#include "core/Random.h"
#include "server/Accounts.h"

namespace tarnhold {
class CastleRules;
}

#include <optional>

namespace tarnhold::server {

/// A player's castle, and how its ruler appears to opponents.
struct Contender {
    PlayerId Player = 0;
    std::string Json{};
    int Power = 0;
    int WinStreak = 0;
    int Theme = 0;
    int Avatar = 0;
    int Level = 0;
    std::string DisplayName{};
};

/// From the side of the player who started the match. The numbers are those of the wire.
enum class MatchOutcome { Victory = 1, Defeat = 2, Draw = 3 };

/// The castles that players meet, their matches and their timers. Refusals throw `ApiError`.
class Arena final {
public:
    explicit Arena(Database& database) : _database(database) {}

    void StoreCastle(const Contender& contender);
    std::optional<Contender> FindCastle(PlayerId player) const;
    /// Counts every kept castle's power again by `rules`. A castle is kept with the power it had when it was sent, and
    /// a change of the items' costs would otherwise leave it matched by the old ones until its player changes it.
    void RecountPowers(const CastleRules& rules);

    /// Other players' castles around the challenger's power and around what its win streak calls for, nearest first.
    /// None is hopelessly stronger or weaker. The cost does not grow with the number of castles.
    std::vector<Contender> FindOpponents(const Contender& challenger);

    /// `opponent` is 0 for a bot. Answers the match's id.
    std::int64_t StartMatch(PlayerId player, PlayerId opponent);

    /// Once, and only for the player who started it. A defeat is an away win for the opponent.
    void SettleMatch(PlayerId player, std::int64_t match, MatchOutcome outcome);

    int AwayWins(PlayerId player) const;
    /// As many as the player holds, at most. A named claim is kept as the player's last.
    void TakeAwayWins(PlayerId player, int wins, std::string_view claim = {});
    /// The wins that the player's last claim took, if it had this name.
    std::optional<int> ClaimedAwayWins(PlayerId player, std::string_view claim) const;

    /// Sets the timer to the present.
    void SetTimer(PlayerId player, int key);
    OrderedMap<int, DateTime> Timers(PlayerId player) const;

private:
    int DrawLot();

    Database& _database;
    Random _random{0};
};

} // namespace tarnhold::server
