/*
 * Opens a realm's data and runs work on it under one lock, in a database transaction.
 */
#include "server/Realm.h"

#include "core/DataLibrary.h"

namespace tarnhold::server {

Realm::Realm(const std::filesystem::path& databaseFile, const std::filesystem::path& dataFolder, bool isTheGames)
    : Rules(DataLibrary(dataFolder / "config" / "items")), Content(Content::Load(dataFolder / "server")),
      Database(databaseFile, isTheGames) {
    Transact([this] { Arena.RecountPowers(Rules); });
}

void Realm::Transact(const std::function<void()>& work) {
    // The mutex is not recursive, so `work` must not call Transact again.
    const std::scoped_lock lock(_mutex);
    Database.Transact(work);
}

} // namespace tarnhold::server
