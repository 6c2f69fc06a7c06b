#include "server/Realm.h"

#include "engine/core/DataLibrary.h"

namespace tarnhold::server {

Realm::Realm(const std::filesystem::path& databaseFile, const std::filesystem::path& dataFolder, bool mayWorkInMemory)
    : Rules(DataLibrary(dataFolder / "config" / "items")), Content(Content::Load(dataFolder / "server")),
      Database(databaseFile, mayWorkInMemory) {}

void Realm::Transact(const std::function<void()>& work) {
    const std::scoped_lock lock(_mutex);
    Database.Transact(work);
}

} // namespace tarnhold::server
