/*
 * Stores user data by player and key, and analytics events in one log shared by all players. Both
 * are bounded: too many keys are refused, while old events are dropped silently.
 */
#include "server/Archive.h"

#include "core/Json.h"
#include "server/ApiError.h"

#include <algorithm>

namespace tarnhold::server {

Archive::Archive(Database& database) : _database(database) {
    // Adding a column that exists would fail, so the table is asked first. Older events get the
    // time 0.
    if (_database.Scalar("SELECT count(*) FROM pragma_table_info('events') WHERE name = 'time'") == 0)
        _database.Execute("ALTER TABLE events ADD COLUMN time INTEGER NOT NULL DEFAULT 0");
}

OrderedMap<std::string, std::string> Archive::UserData(PlayerId player) const {
    OrderedMap<std::string, std::string> data;
    for (Rows rows = _database.Query("SELECT key, value FROM user_data WHERE player = ?", player); rows.Next();)
        data[rows.Text(0)] = rows.Text(1);
    return data;
}

void Archive::SetUserData(PlayerId player, std::string_view key, std::string_view value) {
    _database.Execute("INSERT OR REPLACE INTO user_data VALUES (?, ?, ?)", player, key, value);
    // Counting after the write lets a full player still replace a key. The ninth key throws, which
    // undoes its insert with the request.
    if (_database.Scalar("SELECT count(*) FROM user_data WHERE player = ?", player) > MostKeysPerPlayer)
        throw ApiError(refusals::InvalidParams, "The player has too many keys of user data");
}

void Archive::AddEvent(PlayerId player, std::string_view name, const Value& body, std::optional<DateTime> happened) {
    // A refusal would only make the client send the event again.
    std::string json = WriteJson(body);
    if (json.size() > LargestEventBody) json = "null";
    const DateTime received = Clock::UtcNow();
    // An event dated 40 days ago is stored as 30 days old, and one dated tomorrow as just
    // received.
    const DateTime time = happened ? std::clamp(happened->ToUtc(), received - OldestEventAge, received) : received;
    _database.Execute("INSERT INTO events (player, name, body, received, time) VALUES (?, ?, ?, ?, ?)", player, name,
                      json, received.Ticks, time.Ticks);
    // After event 25,000, ids up to 5,000 go and 20,000 remain.
    _database.Execute("DELETE FROM events WHERE id <= ?", _database.LastInsertedId() - EventsKept);
}

} // namespace tarnhold::server
