/*
 * Gives a game test direct reach into the embedded server, the backend and the platform, and the
 * steps from launch to the kingdom. A test hands a change to StartWith or LaunchWith; it is
 * applied to the server's realm once the game is launched, and StartWith then runs on to the
 * kingdom. Log lines gather for the life of the fixture.
 */
#pragma once

#include "core/Json.h"
#include "dev/play/ServerState.h"
#include "game/framework/player/PlayerData.h"
#include "game/framework/state/StateManager.h"
#include "game/framework/state/TransitionManager.h"
#include "game/online/backend/PlayFabManager.h"
#include "server/Realm.h"
#include "server/Server.h"
#include "support/GameTest.h"

namespace tarnhold {

/// The game, with a hand on its server.
class OnlineTest : public GameTest {
protected:
    using Change = std::function<void(server::Realm&)>;

    server::Server& Server() { return *Game().EmbeddedServer(); }
    Value OnServer() { return ServerState::Describe(Game()); }
    static PlayFabManager& Backend() { return *PlayFabManager::Instance; }
    static platform::Platform& Platform() { return platform::Platform::Get(); }

    /// Up to the start scene, with the server changed before the login.
    void LaunchWith(const Change& change) {
        // Save data already in the user folder is left as it is, so a test can launch on its own.
        if (!std::filesystem::exists(UserFolder() / "SaveData")) PrepareSave("kingdom");
        Launch();
        Server().Administer(change);
    }

    void RunToKingdom() {
        RunUntil([] {
            return StateManager::Instance->CurrentState == GameState::Kingdom &&
                   !TransitionManager::Instance->InTransition();
        });
    }

    void StartWith(const Change& change) {
        LaunchWith(change);
        RunToKingdom();
    }

    static server::PlayerId Me(server::Realm& realm) {
        return realm.Accounts.LogIn(
            server::Credential::Of(server::CredentialKind::AndroidDevice, Platform().Device.Id()), true);
    }

    static bool IsShown(std::string_view name) {
        const SceneObject* object = World::Find(name);
        // A name that is not found counts as not shown.
        return object && object->IsActive();
    }

    long TimesLogged(std::string_view text) const {
        return std::ranges::count_if(_log,
                                     [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }

private:
    std::vector<std::string> _log;
    // Declared after _log, because members are destroyed in reverse order: the hook goes before
    // the list it writes to.
    Log::Hook _hook{[this](LogLevel, const std::string& line) { _log.push_back(line); }};
};

} // namespace tarnhold
