#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/core/Value.h"
#include "server/Accounts.h"

namespace tarnhold::server {

/// What clients hand in for keeping: each player's user data, and the latest analytics events of all.
class Archive final {
public:
    static constexpr int MostKeysPerPlayer = 8;
    static constexpr int EventsKept = 20'000;
    /// A larger event is kept without its body.
    static constexpr size_t LargestEventBody = 4096;

    explicit Archive(Database& database) : _database(database) {}

    OrderedMap<std::string, std::string> UserData(PlayerId player) const;

    /// Throws `ApiError` for one key too many.
    void SetUserData(PlayerId player, std::string_view key, std::string_view value);

    void AddEvent(PlayerId player, std::string_view name, const Value& body);

private:
    Database& _database;
};

} // namespace tarnhold::server
