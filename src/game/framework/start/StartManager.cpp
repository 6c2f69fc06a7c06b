#include "game/framework/start/StartManager.h"

#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/castle/CastleSaveLoader.h"
#include "game/framework/player/PlayerManager.h"
#include "game/framework/popups/PopupManager.h"
#include "game/framework/popups/WhatsNewPopup.h"
#include "game/framework/save/SaveLoadManager.h"
#include "game/framework/start/ManagerLoader.h"
#include "game/framework/state/StateManager.h"
#include "game/framework/state/TransitionManager.h"
#include "game/kingdom/store/ProductManager.h"
#include "game/onboarding/migrations/MigrationHandler.h"
#include "game/onboarding/tutorial/TutorialManager.h"
#include "game/online/ads/AdManager.h"
#include "game/online/analytics/AnalyticsManager.h"
#include "game/online/backend/PlayFabManager.h"
#include "game/online/features/FeatureManager.h"
#include "game/online/login/AlwaysOnlinePopup.h"
#include "game/online/login/FacebookManager.h"
#include "game/online/login/SocialManager.h"
#include "game/online/matchmaking/MatchmakingManager.h"
#include "game/online/matchmaking/NameGenerator.h"
#include "platform/Platform.h"

namespace tarnhold {

namespace {

// In seconds.
constexpr double TitleTime = 1.5;
constexpr double ProgressTextTime = 0.5;
constexpr double ConsentPollTime = 0.25;
constexpr double OnlinePollTime = 1;
constexpr float SocialNetworkTimeout = 1;
constexpr double PlayerDataTimeout = 2;
constexpr double PlayerDataRetryTime = 1;
constexpr double SplashTime = 1;
constexpr float LeaveFadeTime = 0.4f;
constexpr double LeaveTime = 0.5;
constexpr double DeveloperHoldTime = 15;

constexpr int PlayerDataAttempts = 3;
constexpr Color DeveloperColor = Color::Hex(0xffeb04);

Routine PollUntil(double interval, std::function<bool()> condition) {
    while (!condition()) co_await Seconds(interval);
}

void NameNewPlayer() {
    const auto& record = PlayerManager::Instance->ServerPlayerData;
    const std::string name =
        record ? fmt::format("Player {}", record->PlayerId) : NameGenerator::Reference().GetRandomName();
    PlayFabManager::Instance->SetPlayerName(name);
    PlayerData::Current().PlayerName = name;
    Log::Info("Player name set to: {}", name);
}

} // namespace

DESCRIBE(StartManager) {
    FIELDS(_privacyPolicyCanvas, _splashCanvas, _migrationHandler, AcceptPrivacyPolicyButton, _loadingProgressText,
           _playfabIDText, _managerLoaderTemplate);
    OPERATIONS(AcceptPrivacyPolicy, OnAcceptPointerDown);
}

void StartManager::OnCreate() {
    TransitionManager::Instance->OrderTransition(0, TransitionManager::Black);
    StartRoutine(Run());
}

Routine StartManager::Run() {
    co_await NextFrame();
    TransitionManager::Instance->OrderTransition(TransitionManager::StandardTime, TransitionManager::Clear);
    co_await Seconds(TitleTime);
    co_await LoadManagers();

    Delay(ProgressTextTime, [this] { _loadingProgressText->SetText(""); });
    SaveLoadManager::Instance->Load();
    co_await AwaitPrivacyPolicy();

    SocialManager::Instance->Initialize();
    co_await PollUntil(OnlinePollTime, [] { return SocialManager::Instance->HasBeenInitialized; });
    co_await AwaitBackend();
    co_await FacebookManager::Instance->ActivateAsync(SocialNetworkTimeout);
    co_await FetchServerPlayerData();

    StartServices();
    ProceedToMigrations();
}

void StartManager::ProceedToMigrations() {
    _migrationHandler->RunMigrations();
}

Routine StartManager::LoadManagers() {
    _managerLoader = _managerLoaderTemplate.Instantiate<ManagerLoader>();
    if (_managerLoader->InstantLoad) co_return;
    co_await _managerLoader->LoadAdditionalManagers(
        [this](int percent) { _loadingProgressText->SetText(fmt::format("{}%", percent)); });
}

Routine StartManager::AwaitPrivacyPolicy() {
    _termsAccepted = SaveLoadManager::Instance->IsPrivacyPolicyAccepted();
    Log::Info("{}", _termsAccepted ? "Already accepted privacy policy" : "Showing privacy policy");
    _privacyPolicyCanvas->SetActive(!_termsAccepted);
    co_await PollUntil(ConsentPollTime, [this] { return _termsAccepted; });
}

void StartManager::AcceptPrivacyPolicy() {
    Log::Info("Accepted privacy policy");
    _termsAccepted = true;
    _privacyPolicyAcceptedThisSession = true;
    _privacyPolicyCanvas->SetActive(false);
}

Routine StartManager::AwaitBackend() {
    AlwaysOnlinePopup& overlay = *PopupManager::Instance->AlwaysOnlinePopup;
    overlay.ToggleAutoActive(false);
    overlay.ForceShowPopup();

    PlayFabManager::Instance->Initialize();
    co_await PollUntil(OnlinePollTime, PlayFabManager::HasServerConnection);
    _playfabIDText->SetText(PlayFabManager::Instance->PlayFabId());
    co_await PollUntil(OnlinePollTime, [] {
        const PlayFabManager& backend = *PlayFabManager::Instance;
        return backend.IsInitialized() && backend.TagsRetrieved() && backend.InventoryRetrieved() &&
               backend.CatalogRetrieved();
    });
}

Routine StartManager::FetchServerPlayerData() {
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

void StartManager::StartServices() {
    SaveLoadManager::Instance->SyncWithCloud();
    Log::Info("Enabling analytics");
    AnalyticsManager::EnableAnalytics();
    AdManager::Instance->Initialize();
    FeatureManager::Instance->Initialize();
    ProductManager::Instance->Initialize();
    if (_privacyPolicyAcceptedThisSession)
        AnalyticsManager::SendTutorialProgressionEvent(GameAnalyticsProgression::FTEPrivacyPolicyAccepted);
    PopupManager::Instance->AlwaysOnlinePopup->ForceClosePopup();
}

void StartManager::MigrationsEnded() {
    _splashCanvas->SetActive(true);
    PopupManager::Instance->AlwaysOnlinePopup->ToggleAutoActive(false);
    Log::Info("Migrations ended");
    platform::Platform::Get().Device.AllowScreenSleep(false);
    TransitionManager::Instance->OrderTransition(TransitionManager::StandardTime, TransitionManager::Clear);

    PlayerManager& player = *PlayerManager::Instance;
    player.UniqueAddTheme(IslandTheme::Grass);
    player.ApplyIslandTheme(player.PlayerData().CurrentIslandTheme);
    player.UniqueAddAvatar(AvatarType::King);
    player.UniqueAddAvatar(AvatarType::Queen);
    ContinueAfterSplashScreen();
}

void StartManager::ContinueAfterSplashScreen() {
    if (const auto& record = PlayerManager::Instance->ServerPlayerData) Log::Info("Player {}", record->PlayerId);

    const bool isFirstTime = PlayerData::Current().ActivateFirstTutorial != 0;
    if (isFirstTime)
        NameNewPlayer();
    else
        CastleSaveLoader::Instance->Initialize();

    const NextGameState target = isFirstTime ? NextGameState::ToTutorial : NextGameState::ToKingdom;
    StateManager::Instance->ChangeCurrentState(BeginStateOf(target));
    StateManager::Instance->ChangeNextState(target);
    StartRoutine(Leave(target));
}

Routine StartManager::Leave(NextGameState target) {
    _splashCanvas->Require<Animator>().SetTrigger("Zoom");
    co_await Seconds(SplashTime);
    TransitionManager::Instance->OrderTransition(LeaveFadeTime, TransitionManager::Black);
    co_await Seconds(LeaveTime);
    StateManager::Instance->THLoadScene(SceneOf(target));

    if (target == NextGameState::ToTutorial) {
        // A tutorial that was left unfinished starts again from the beginning.
        TutorialManager::Instance->ActivateFirstTimeExperience();
        _migrationHandler->ResetGame("Tutorial");
    } else {
        PopupManager::Instance->WhatsNewPopup->Show();
    }
}

void StartManager::OnAcceptPointerDown() {
    _holdForDeveloperTimestamp = Clock::Now();
}

void StartManager::OnUpdate() {
    if (!Input::PointerHeld()) _holdForDeveloperTimestamp.reset();
    if (_developerMode || !_holdForDeveloperTimestamp) return;
    if ((Clock::Now() - *_holdForDeveloperTimestamp).TotalSeconds() <= DeveloperHoldTime) return;
    AcceptPrivacyPolicyButton->Tint = DeveloperColor;
    _developerMode = true;
}

} // namespace tarnhold
