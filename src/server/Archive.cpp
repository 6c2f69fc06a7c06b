#include "server/Archive.h"

#include "engine/core/Json.h"
#include "server/ApiError.h"

namespace tarnhold::server {

OrderedMap<std::string, std::string> Archive::UserData(PlayerId player) const {
    OrderedMap<std::string, std::string> data;
    for (Rows rows = _database.Query("SELECT key, value FROM user_data WHERE player = ?", player); rows.Next();)
        data[rows.Text(0)] = rows.Text(1);
    return data;
}

void Archive::SetUserData(PlayerId player, std::string_view key, std::string_view value) {
    _database.Execute("INSERT OR REPLACE INTO user_data VALUES (?, ?, ?)", player, key, value);
    if (_database.Scalar("SELECT count(*) FROM user_data WHERE player = ?", player) > MostKeysPerPlayer)
        throw ApiError(refusals::InvalidParams, "The player has too many keys of user data");
}

void Archive::AddEvent(PlayerId player, std::string_view name, const Value& body) {
    // A refusal would only make the client send the event again.
    std::string json = WriteJson(body);
    if (json.size() > LargestEventBody) json = "null";
    _database.Execute("INSERT INTO events (player, name, body, received) VALUES (?, ?, ?, ?)", player, name, json,
                      Clock::UtcNow().Ticks);
    _database.Execute("DELETE FROM events WHERE id <= ?", _database.LastInsertedId() - EventsKept);
}

} // namespace tarnhold::server
