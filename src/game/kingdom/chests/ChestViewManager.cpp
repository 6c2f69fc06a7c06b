/*
 * Swaps the kingdom's canvas for the chest view and back. BeginState opens the view and enters the
 * Chest state, RunState waits there for a request to leave, and ExitState hands over to the
 * kingdom. GoToKingdom changes no view itself: it files the request that RunState then picks up.
 */
#include "game/kingdom/chests/ChestViewManager.h"

#include "game/framework/audio/AudioManager.h"
#include "game/framework/player/PlayerData.h"
#include "game/framework/state/StateManager.h"
#include "game/framework/state/TransitionManager.h"
#include "game/kingdom/chests/Chest.h"
#include "game/online/analytics/AnalyticsManager.h"

namespace tarnhold {

namespace {

constexpr float MusicFadeTime = 3;

} // namespace

DESCRIBE(ChestViewManager) {
    FIELDS(_chestView, _kingdomCanvas);
    OPERATIONS(GoToKingdom);
}

void ChestViewManager::BeginState() {
    // During a transition nothing is sent, played or shown, and the Chest state is not entered.
    if (TransitionManager::Instance->InTransition()) return;
    if (PlayerData::Current().InFirstTutorial())
        AnalyticsManager::SendTutorialProgressionEvent(GameAnalyticsProgression::FTEChestEnter);
    AnalyticsManager::SendAnalyticsChestMenuOpen();
    AudioManager::Instance->PlayMusic(MusicType::ChestMusic, MusicFadeTime);
    _chestView->SetActive(true);
    _kingdomCanvas->SetActive(false);
    StateManager::Instance->Enter(GameState::Chest);
}

void ChestViewManager::RunState() {
    if (StateManager::Instance->HasRequest()) StateManager::Instance->ChangeCurrentState(GameState::ExitChest);
}

void ChestViewManager::ExitState() {
    if (PlayerData::Current().InFirstTutorial())
        AnalyticsManager::SendTutorialProgressionEvent(GameAnalyticsProgression::FTEChestExit);
    OnLeaving();

    // Every way out leads through the kingdom, which takes a request for the store on from there.
    StateManager& states = *StateManager::Instance;
    states.ChangeCurrentState(GameState::BeginKingdom);
    // A request for the kingdom is fulfilled by now and is cleared, so that it does not linger
    // into the next state; one for the store must survive.
    if (states.NextState != NextGameState::ToStore) states.ChangeNextState(NextGameState::StayInCurrentState);
    Chest::Instance->ResetChestView(true);
    _chestView->SetActive(false);
    _kingdomCanvas->SetActive(true);
}

void ChestViewManager::GoToKingdom() {
    StateManager::Instance->ChangeNextState(NextGameState::ToKingdom);
}

} // namespace tarnhold
