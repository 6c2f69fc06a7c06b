/*
 * Runs the kingdom screen in three steps that follow the game's state: BeginState shows the
 * island, RunState watches for a request to leave, ExitState passes control on. The GoTo methods
 * change no screen themselves; they leave a NextGameState with StateManager, some with a fade.
 * RunState turns that request into ExitKingdom, and ExitState waits for the fade to end, the chest
 * excepted, before HandOver enters the next begin state and wakes a screen of this scene or loads
 * another scene.
 */
#include "game/kingdom/screen/KingdomStateManager.h"

#include "engine/render/Camera.h"
#include "game/castle/Castle.h"
#include "game/castle/CastleSaveLoader.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/player/PlayerData.h"
#include "game/framework/popups/ErrorMessagePopup.h"
#include "game/framework/popups/PopupManager.h"
#include "game/framework/popups/ScreenBlockingLoadingPopup.h"
#include "game/framework/resources/ResourceManager.h"
#include "game/framework/save/SaveLoadManager.h"
#include "game/framework/state/StateManager.h"
#include "game/framework/state/TransitionManager.h"
#include "game/framework/ui/UIMasterController.h"
#include "game/kingdom/KingdomManager.h"
#include "game/kingdom/screen/KingdomController.h"
#include "game/kingdom/store/ProductManager.h"
#include "game/onboarding/tutorial/TutorialManager.h"
#include "game/online/backend/PlayFabManager.h"
#include "game/online/features/FeatureManager.h"

namespace tarnhold {

namespace {

constexpr float FadeInTime = 1;
constexpr float OverBudgetMessageTime = 3.5f;
constexpr float LongestWaitForOpponents = 5;
/// The waiting popup must not just flash by.
constexpr float ShortestWaitForOpponents = 1;
constexpr float ConnectionCheckInterval = 0.5f;

constexpr Vec2 CameraPosition{0, -7};
constexpr float NarrowAspect = 4.0f / 3;
constexpr float NarrowCameraSize = 95;
constexpr float WideAspect = 2;
constexpr float WideCameraSize = 85;

bool TutorialIsOver() {
    return PlayerData::Current().ActivateFirstTutorial == 0;
}

bool FetchingOpponents() {
    return KingdomStateManager::IsFetchingOpponents();
}

} // namespace

DESCRIBE(KingdomStateManager) {
    FIELDS(KingdomController, _creditsManager, _storeManager, _buildingManager, _kingdomCanvas, _resourcesCanvas,
           _optionsPanel, _castle, _castleScale);
    OPERATIONS(GoToCredits, GoToStore, GoToChest, GoToBuilding, GoToBattle, GoToAutoBattle, GoToDebugBattle,
               GoToGauntletBattle, GoToPvEBattle);
    // The tutorial's driver and the other screens must each see the begin states that this handler sets.
    schema.UpdateOrder(-20);
}

void KingdomStateManager::OnCreate() {
    Instance = this;
    LoadCastle();
    SaveLoadManager::OnRecordsReplaced.Subscribe(this, &KingdomStateManager::OnRecordsReplaced);
    // Fired last, so that listeners find Instance set and the castle loaded.
    if (TutorialIsOver()) OnCreatedAfterTutorial();
}

void KingdomStateManager::OnUpdate() {
    StepState(GameState::BeginKingdom);
}

void KingdomStateManager::OnRecordsReplaced() {
    // A castle that is being edited is the newer one, and the builder will save it.
    if (_buildingManager->IsActive()) return;
    LoadCastle();
    _castle->ActiveAvatar = PlayerData::Current().CurrentAvatarType;
}

void KingdomStateManager::LoadCastle() {
    CastleSaveLoader::Instance->LoadCastleFromPlayerManager(PlayerData::Current().CurrentCastleBlueprint, *_castle,
                                                            /*clone=*/false);
}

void KingdomStateManager::BeginState() {
    // Returning here leaves the begin state as it is, so the step is tried again until the
    // transition is over. Enter further down then ends the begin state, and the rest runs once for
    // each arrival.
    if (TransitionManager::Instance->InTransition()) return;

    if (TutorialManager::AwaitsGemPurchase())
        StartRoutine(WaitForTutorialConnection());
    else
        GreetPlayer();

    AudioManager::Instance->PlayMusic(MusicType::KingdomMusic, MusicFadeTime);
    UpdateKingdomCamera();
    _castle->Object().SetLocalScale(Vec2(_castleScale));
    // A player who ran out of gems on another screen passes through here on the way to the store.
    const bool boundForStore = StateManager::Instance->NextState == NextGameState::ToStore;
    StateManager::Instance->Enter(GameState::Kingdom);
    // Asked for anew after Enter, so that the wish outlasts the change of state; RunState then
    // finds it in the usual way.
    if (boundForStore) GoToStore();
    TransitionManager::Instance->OrderTransition(FadeInTime, TransitionManager::Clear);

    KingdomController->UpdateTheme();
    // UpdateTheme does nothing when the theme is unchanged, so the buildings are refreshed here
    // for a return to the same island.
    KingdomController->UpdateKingdomView();
    _kingdomCanvas->SetActive(true);
    _resourcesCanvas->SetActive(true);
    if (TutorialIsOver()) {
        _optionsPanel->SetActive(true);
        OnShownAfterTutorial();
    }
    _castle->ActiveAvatar = PlayerData::Current().CurrentAvatarType;
}

void KingdomStateManager::GreetPlayer() {
    PopupManager& popups = *PopupManager::Instance;
    popups.AlwaysOnlinePopup->ToggleAutoActive(
        FeatureManager::Instance->ShouldForceOnline(AlwaysOnlineLocation::Kingdom));
    if (!ProductManager::Instance->TryShowOffer()) popups.TryShowReviewRequestPopup();
}

// Asks every half second, without a time limit, and fetches the gem balance as soon as there is a
// connection.
Routine KingdomStateManager::WaitForTutorialConnection() {
    // The tutorial's chest is paid with gems, which live on the backend.
    PopupManager::Instance->AlwaysOnlinePopup->ForceShowPopup();
    while (!PlayFabManager::HasServerConnection()) co_await Seconds(ConnectionCheckInterval);
    PopupManager::Instance->AlwaysOnlinePopup->ForceClosePopup();
    PlayFabManager::Instance->FetchVirtualCurrencyBalance();
}

void KingdomStateManager::UpdateKingdomCamera() {
    TransitionManager& transitions = *TransitionManager::Instance;
    // The camera size follows the aspect ratio between the two limits: 16:9 is about 1.78, two
    // thirds of the way from 4:3 to 2, which gives 95 - 10 * 2/3, about 88.3. A wider window gets
    // a smaller size.
    const float wideness = InverseLerp(NarrowAspect, WideAspect, transitions.MainCamera->Aspect());
    transitions.OrderOffScreenCameraShift(CameraPosition, Lerp(NarrowCameraSize, WideCameraSize, wideness));
}

void KingdomStateManager::RunState() {
    UpdateKingdomCamera(); // A window may change its shape at any time.
    if (StateManager::Instance->HasRequest()) StateManager::Instance->ChangeCurrentState(GameState::ExitKingdom);
}

void KingdomStateManager::ExitState() {
    const NextGameState request = StateManager::Instance->NextState;
    const bool fading = TransitionManager::Instance->InTransition();
    // With a fade under way this returns, and is called again until the fade is over. The chest
    // goes ahead during a transition, and then the save below is left out.
    if (fading && request != NextGameState::ToChest) return;

    HandOver(request);
    _optionsPanel->SetActive(false);
    if (!fading) KingdomManager::Instance->SaveKingdomData();
}

void KingdomStateManager::HandOver(NextGameState request) {
    using enum NextGameState;
    if (request == StayInCurrentState || request == ToTutorial || request == ToKingdom) return;

    // The begin state is entered before the screen is woken, so that its handler finds it on its
    // first update.
    StateManager::Instance->Enter(BeginStateOf(request));
    switch (request) {
    case ToCredits: return _creditsManager->SetActive(true);
    // The resources canvas stays on for the store; the builder hides both canvases, the credits
    // neither.
    case ToStore: _kingdomCanvas->SetActive(false); return _storeManager->SetActive(true);
    case ToBuilding:
        _kingdomCanvas->SetActive(false);
        _resourcesCanvas->SetActive(false);
        return _buildingManager->SetActive(true);
    case ToChest: return; // Its handler is always awake.
    default: return StateManager::Instance->THLoadScene(SceneOf(request));
    }
}

void KingdomStateManager::GoToCredits() {
    StateManager::Instance->FadeTo(NextGameState::ToCredits);
}

void KingdomStateManager::GoToStore() {
    StateManager::Instance->ChangeNextState(NextGameState::ToStore);
}

void KingdomStateManager::GoToChest() {
    StateManager::Instance->ChangeNextState(NextGameState::ToChest);
}

void KingdomStateManager::GoToBuilding() {
    if (UIMasterController::Instance->GetUIState() != UIState::NoRestrictions) return;
    if (!TutorialManager::LetsIntoBuilder()) return;
    StateManager::Instance->FadeTo(NextGameState::ToBuilding);
}

void KingdomStateManager::GoToBattle() {
    StateManager::Instance->FadeTo(NextGameState::ToBattle);
}

void KingdomStateManager::GoToDebugBattle() {
    StateManager::Instance->FadeTo(NextGameState::ToDebugBattle);
}

void KingdomStateManager::GoToGauntletBattle() {
    StateManager::Instance->FadeTo(NextGameState::ToGauntletBattle);
}

void KingdomStateManager::GoToPvEBattle() {
    StateManager::Instance->FadeTo(NextGameState::ToPvEBattle);
}

void KingdomStateManager::GoToAutoBattle() {
    // A score equal to the limit passes: with a limit of 100, a castle of 100 may fight and one of
    // 101 gets the message.
    if (_castle->GetPowerScore() > ResourceManager::Instance->GetMaxPowerScore())
        return PopupManager::Instance->ErrorMessagePopup->ShowPopup(
            LocalizationKey::KingdomEnterBattleCastleInvalidPower, OverBudgetMessageTime);
    // A second tap during the wait must not start a second routine, which would ask for the battle
    // twice.
    if (_waitMatchmaking.IsRunning()) return;

    if (FetchingOpponents())
        _waitMatchmaking = StartRoutine(WaitForOpponents());
    else
        ChangeStateToAutoBattle();
}

Routine KingdomStateManager::WaitForOpponents() {
    PopupManager::Instance->ScreenBlockingLoadingPopup->ShowPopup(
        LocalizationKey::KingdomEnterBattleWaitingForOpponents);
    const double start = Time::Now();
    co_await Until([start] { return !FetchingOpponents() || Time::Now() - start > LongestWaitForOpponents; });
    // An answer after 0.4 s is followed by a full further second, so the popup closes at about 1.4
    // s; one after 3 s closes it at once. With no answer the wait ends just past 5 s and the
    // battle is entered all the same.
    if (Time::Now() - start < ShortestWaitForOpponents) co_await Seconds(ShortestWaitForOpponents);
    PopupManager::Instance->ScreenBlockingLoadingPopup->ClosePopup();
    ChangeStateToAutoBattle();
}

void KingdomStateManager::ChangeStateToAutoBattle() {
    StateManager::Instance->FadeTo(NextGameState::ToAutoBattle);
}

} // namespace tarnhold
