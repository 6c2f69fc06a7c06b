// The online layer's part of the start: the social sign-in, the social network and the player's record from the game's
// web service, the advertising, and a new player's name.

#include "core/Log.h"
#include "game/framework/player/PlayerManager.h"
#include "game/framework/start/StartManager.h"
#include "game/online/ads/AdManager.h"
#include "game/online/backend/PlayFabManager.h"
#include "game/online/login/FacebookManager.h"
#include "game/online/login/SocialManager.h"
#include "game/online/matchmaking/MatchmakingManager.h"
#include "game/online/matchmaking/NameGenerator.h"

namespace tarnhold {
namespace {

// In seconds.
constexpr double SignInPollTime = 1;
constexpr float SocialNetworkTimeout = 1;
constexpr double PlayerDataTimeout = 2;
constexpr double PlayerDataRetryTime = 1;

constexpr int PlayerDataAttempts = 3;

/// Whether the sign-in succeeds or not, the start goes on once it has ended.
Routine SignIn() {
    SocialManager::Instance->Initialize();
    while (!SocialManager::Instance->HasBeenInitialized) co_await Seconds(SignInPollTime);
}

Routine FetchServerPlayerData() {
    // An answer that comes after its attempt has been given up still counts.
    const auto hasRecord = [] { return PlayerManager::Instance->ServerPlayerData != nullptr; };
    for (int attempt = 0; attempt < PlayerDataAttempts && !hasRecord(); ++attempt) {
        const auto isAnswered = std::make_shared<bool>(false);
        MatchmakingManager::Instance->FetchPlayerData(
            [isAnswered](bool success, std::shared_ptr<const ServerPlayerData> record) {
                *isAnswered = true;
                if (success)
                    PlayerManager::Instance->ServerPlayerData = std::move(record);
                else
                    Log::Info("Getting serverplayerdata failed");
            });
        const double deadline = Time::Now() + PlayerDataTimeout;
        co_await Until([&] { return *isAnswered || Time::Now() >= deadline; });
        if (!hasRecord()) co_await Seconds(PlayerDataRetryTime);
    }
}

Routine MeetTheServers() {
    co_await FacebookManager::Instance->ActivateAsync(SocialNetworkTimeout);
    co_await FetchServerPlayerData();
}

void NameNewPlayer() {
    const auto& record = PlayerManager::Instance->ServerPlayerData;
    const std::string name =
        record ? fmt::format("Player {}", record->PlayerId) : NameGenerator::Reference().GetRandomName();
    PlayFabManager::Instance->SetPlayerName(name);
    PlayerData::Current().PlayerName = name;
    Log::Info("Player name set to: {}", name);
}

[[maybe_unused]] const bool Registered = [] {
    StartManager::AddStep(StartMoment::SignIn, &SignIn);
    StartManager::AddStep(StartMoment::BackendReady, &MeetTheServers);
    StartManager::OnAnalyticsEnabled.Subscribe(nullptr, [] { AdManager::Instance->Initialize(); });
    StartManager::OnNewPlayer.Subscribe(nullptr, &NameNewPlayer);
    return true;
}();

} // namespace
} // namespace tarnhold
