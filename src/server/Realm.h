#pragma once

#include "rules/CastleRules.h"
#include "server/Archive.h"
#include "server/Arena.h"
#include "server/Economy.h"

#include <mutex>

namespace tarnhold::server {

/// All that one server knows. `Rules` may be read at any time; touch the rest only inside `Transact`.
class Realm final {
public:
    /// `dataFolder` is the game's. Throws when it or the database cannot be used.
    Realm(const std::filesystem::path& databaseFile, const std::filesystem::path& dataFolder, bool isTheGames = false);

    /// Runs `work` alone, from any thread, and commits its changes. When it throws, nothing is changed.
    void Transact(const std::function<void()>& work);

    const CastleRules Rules;
    server::Content Content;
    server::Database Database;
    server::Accounts Accounts{Database};
    server::Economy Economy{Database, Content};
    server::Archive Archive{Database};
    server::Arena Arena{Database};

private:
    std::mutex _mutex;
};

} // namespace tarnhold::server
