/*
 * Activates the social network's SDK, initialising it first if needed, and forwards app events to
 * it. Activate starts the work and returns; ActivateAsync polls the shared waiting flag once a
 * frame until the callback clears it or the time runs out.
 */
#include "game/online/login/FacebookManager.h"

#include "engine/Scene.h"
#include "platform/Platform.h"

namespace tarnhold {

DESCRIBE(FacebookManager) {}

void FacebookManager::Activate() {
    platform::SocialNetwork& network = platform::Platform::Get().SocialNetwork;
    if (network.IsInitialized()) return network.ActivateApp();

    // Set before Init, so that a callback that runs within the call can still clear it.
    _waitingActivation = true;
    network.Init(WhileAlive(this, [this, &network] {
        network.ActivateApp();
        _waitingActivation = false;
    }));
}

Routine FacebookManager::ActivateAsync(float timeout) {
    Activate();
    for (float remaining = timeout; _waitingActivation; remaining -= Time::Delta()) {
        // The timeout ends only the wait: Init is not cancelled, and a late callback still
        // activates the app.
        if (remaining <= 0) {
            Log::Error("FB init timeout");
            co_return;
        }
        co_await NextFrame();
    }
    co_await NextFrame();
}

void FacebookManager::LogAppEvent(const std::string& logEventName, const std::string& progressionStatus,
                                  const std::string& scene, const std::string& playerAction) {
    platform::Platform::Get().SocialNetwork.LogAppEvent(
        logEventName, std::nullopt,
        Value::Map({{"ProgressionStatus", progressionStatus}, {"Scene", scene}, {"PlayerAction", playerAction}}));
}

} // namespace tarnhold
