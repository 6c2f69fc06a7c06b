/*
 * Runs the start of the game as one routine: it loads the managers and the save, waits for consent
 * to the privacy policy and then for the backend's data, starts the services and hands over to the
 * migrations. Control returns through `MigrationsEnded`, which shows the splash, prepares the
 * player and leaves for the tutorial or the kingdom. Other code can hook in with steps registered
 * for a start moment. The order matters: the consent check reads the loaded save, and analytics
 * are enabled here after consent.
 */
#include "game/framework/start/StartManager.h"

#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/framework/player/PlayerManager.h"
#include "game/framework/player/ServerPlayerData.h"
#include "game/framework/popups/PopupManager.h"
#include "game/framework/popups/WhatsNewPopup.h"
#include "game/framework/save/SaveLoadManager.h"
#include "game/framework/start/ManagerLoader.h"
#include "game/framework/state/StateManager.h"
#include "game/framework/state/TransitionManager.h"
#include "game/onboarding/tutorial/TutorialManager.h"
#include "game/online/analytics/AnalyticsManager.h"
#include "game/online/backend/PlayFabManager.h"
#include "game/online/features/FeatureManager.h"
#include "platform/Platform.h"

namespace tarnhold {

namespace {

// In seconds.
constexpr double TitleTime = 1.5;
constexpr double ProgressTextTime = 0.5;
constexpr double ConsentPollTime = 0.25;
constexpr double OnlinePollTime = 1;
constexpr double SplashTime = 1;
constexpr float LeaveFadeTime = 0.4f;
constexpr double LeaveTime = 0.5;
constexpr double DeveloperHoldTime = 15;

constexpr Color DeveloperColor = Color::Hex(0xffeb04);

// Tests before it waits, so a condition that already holds costs no pause, and any other is
// noticed up to one interval late. The condition is taken by value because the routine must keep
// it alive between waits.
Routine PollUntil(double interval, std::function<bool()> condition) {
    while (!condition()) co_await Seconds(interval);
}

// The lists are built on first use, so steps can be registered during static initialisation,
// whatever the order of the files. `at` throws for a moment that has no list.
std::vector<StartManager::Step>& StepsAt(StartMoment moment) {
    static std::array<std::vector<StartManager::Step>, 2> steps;
    return steps.at(static_cast<size_t>(moment));
}

} // namespace

DESCRIBE(StartManager) {
    FIELDS(_privacyPolicyCanvas, _splashCanvas, _migrationHandler, AcceptPrivacyPolicyButton, _loadingProgressText,
           _playfabIDText, _managerLoaderTemplate);
    OPERATIONS(AcceptPrivacyPolicy, OnAcceptPointerDown);
}

void StartManager::AddStep(StartMoment moment, Step step) {
    StepsAt(moment).push_back(step);
}

Routine StartManager::RunSteps(StartMoment moment) {
    // Steps run one after another in the order they were added. The loop goes over a copy, since a
    // step added while this routine is suspended could move the vector's storage and break the
    // iteration.
    for (const Step step : std::vector(StepsAt(moment))) co_await step();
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

    // Leaves the last percentage readable for half a second while the start goes on below.
    Delay(ProgressTextTime, [this] { _loadingProgressText->SetText(""); });
    SaveLoadManager::Instance->Load();
    co_await AwaitPrivacyPolicy();

    // These steps run before `AwaitBackend` initialises the backend, so they must not rely on its
    // data. Those of `BackendReady` can.
    co_await RunSteps(StartMoment::SignIn);
    co_await AwaitBackend();
    co_await RunSteps(StartMoment::BackendReady);

    StartServices();
    ProceedToMigrations();
}

void StartManager::ProceedToMigrations() {
    _migrationHandler->RunMigrations();
}

Routine StartManager::LoadManagers() {
    _managerLoader = _managerLoaderTemplate.Instantiate<ManagerLoader>();
    // With `InstantLoad` the loader has created both managers along with itself, so there is no
    // progress to show.
    if (_managerLoader->InstantLoad) co_return;
    co_await _managerLoader->LoadAdditionalManagers(
        [this](int percent) { _loadingProgressText->SetText(fmt::format("{}%", percent)); });
}

Routine StartManager::AwaitPrivacyPolicy() {
    _termsAccepted = SaveLoadManager::Instance->IsPrivacyPolicyAccepted();
    Log::Info("{}", _termsAccepted ? "Already accepted privacy policy" : "Showing privacy policy");
    _privacyPolicyCanvas->SetActive(!_termsAccepted);
    // `AcceptPrivacyPolicy` sets the flag, and the poll sees it within about a quarter of a
    // second. With earlier consent the start goes on without a pause.
    co_await PollUntil(ConsentPollTime, [this] { return _termsAccepted; });
}

void StartManager::AcceptPrivacyPolicy() {
    Log::Info("Accepted privacy policy");
    _termsAccepted = true;
    // Kept apart from `_termsAccepted`, which is also true for consent from an earlier session.
    // The event for a new consent has to wait until `StartServices` has enabled analytics.
    _privacyPolicyAcceptedThisSession = true;
    _privacyPolicyCanvas->SetActive(false);
}

Routine StartManager::AwaitBackend() {
    ConnectionOverlay& overlay = *PopupManager::Instance->AlwaysOnlinePopup;
    // From here the overlay is steered by hand: it is forced open for the whole wait and closed at
    // the end of `StartServices`.
    overlay.ToggleAutoActive(false);
    overlay.ForceShowPopup();

    PlayFabManager::Instance->Initialize();
    co_await PollUntil(OnlinePollTime, PlayFabManager::HasServerConnection);
    _playfabIDText->SetText(PlayFabManager::Instance->PlayFabId());
    // A connection alone is not enough: tags, inventory and catalogue must all have arrived, so
    // the slowest of them decides when the start goes on.
    co_await PollUntil(OnlinePollTime, [] {
        const PlayFabManager& backend = *PlayFabManager::Instance;
        return backend.IsInitialized() && backend.TagsRetrieved() && backend.InventoryRetrieved() &&
               backend.CatalogRetrieved();
    });
}

void StartManager::StartServices() {
    SaveLoadManager::Instance->SyncWithCloud();
    Log::Info("Enabling analytics");
    AnalyticsManager::EnableAnalytics();
    // Fired after enabling, so that listeners can send their own events at once.
    OnAnalyticsEnabled();
    FeatureManager::Instance->Initialize();
    OnFeaturesStarted();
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

    // This runs at every start, for new and returning players alike, so both have the grass theme
    // and the two avatars.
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
        OnNewPlayer();
    else
        OnReturningPlayer();

    const NextGameState target = isFirstTime ? NextGameState::ToTutorial : NextGameState::ToKingdom;
    StateManager::Instance->ChangeCurrentState(BeginStateOf(target));
    StateManager::Instance->ChangeNextState(target);
    StartRoutine(Leave(target));
}

Routine StartManager::Leave(NextGameState target) {
    _splashCanvas->Require<Animator>().SetTrigger("Zoom");
    co_await Seconds(SplashTime);
    TransitionManager::Instance->OrderTransition(LeaveFadeTime, TransitionManager::Black);
    // The wait outlasts the fade of 0.4 seconds by 0.1, so the screen is black when the scene
    // changes, about 1.5 seconds after the zoom began.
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
    // Letting go clears the start time, so holds do not add up: 14 seconds and then 2 more count
    // as 2. The hold must last longer than 15 seconds without a break.
    if (!Input::PointerHeld()) _holdForDeveloperTimestamp.reset();
    if (_developerMode || !_holdForDeveloperTimestamp) return;
    if ((Clock::Now() - *_holdForDeveloperTimestamp).TotalSeconds() <= DeveloperHoldTime) return;
    AcceptPrivacyPolicyButton->Tint = DeveloperColor;
    _developerMode = true;
}

} // namespace tarnhold
