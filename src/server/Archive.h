#pragma once

#include "core/DateTime.h"
#include "core/OrderedMap.h"
#include "core/Value.h"
#include "server/Accounts.h"

#include <optional>

namespace tarnhold::server {

/// What clients hand in for keeping: each player's user data, and the latest analytics events of all.
class Archive final {
public:
    static constexpr int MostKeysPerPlayer = 8;
    static constexpr int EventsKept = 20'000;
    /// A larger event is kept without its body.
    static constexpr size_t LargestEventBody = 4096;

    /// How far back an event's own time may lie: a queue that waited longer offline is dated this far back.
    static constexpr TimeSpan OldestEventAge{30 * TimeSpan::TicksPerDay};

    /// Gives an events table from before events carried their own time a column for it.
    explicit Archive(Database& database);

    OrderedMap<std::string, std::string> UserData(PlayerId player) const;

    /// Throws `ApiError` for one key too many.
    void SetUserData(PlayerId player, std::string_view key, std::string_view value);

    /// `happened` is the device's word: a time after the arrival counts as the arrival, and none before
    /// `OldestEventAge`. Without it, the event is dated by its arrival.
    void AddEvent(PlayerId player, std::string_view name, const Value& body,
                  std::optional<DateTime> happened = std::nullopt);

private:
    Database& _database;
};

} // namespace tarnhold::server
