/*
 * Answers what the screens ask about the current step, and closes the first tutorial. `PlayerData`
 * tells whether that tutorial is running, and the step held in the singleton matters only while it
 * is.
 */
#include "game/onboarding/tutorial/TutorialManager.h"

#include "game/castle/CastleSaveLoader.h"
#include "game/framework/player/PlayerData.h"
#include "game/framework/save/SaveLoadManager.h"
#include "game/framework/state/StateManager.h"
#include "game/onboarding/tutorial/TutorialState.h"
#include "game/online/backend/PlayFabManager.h"
#include "game/online/matchmaking/MatchmakingManager.h"

namespace tarnhold {

DESCRIBE(TutorialManager) {}

TutorialManager::TutorialManager() : TutorialState(tarnhold::TutorialState::FirstDialogue) {}

bool TutorialManager::AwaitsGemPurchase() {
    if (!PlayerData::Current().InFirstTutorial()) return false;
    // The member of the same name hides the enumeration, so the type needs its namespace here.
    // Before `::` the lookup ignores the member, so the short name works on the next line.
    const tarnhold::TutorialState step = Instance->TutorialState;
    return step == TutorialState::TapToBeginChest || step == TutorialState::ReturnToKingdomFromBattle;
}

bool TutorialManager::LetsIntoBuilder() {
    // During the first tutorial even `None`, with a prompt already out, keeps the builder shut.
    return !PlayerData::Current().InFirstTutorial() || Instance->TutorialState == TutorialState::IndicateBuilding;
}

void TutorialManager::EndFirstTimeExperience() {
    CastleSaveLoader::Instance->Initialize();
    FirstTimeExperienceActive = false;
    // Cleared before the save: a game that starts with the flag set resets itself.
    PlayerData::Current().ActivateFirstTutorial = 0;
    SaveLoadManager::Instance->Save();

    // A player already in the kingdom gets no change of state; the online calls below run either
    // way.
    if (StateManager::Instance->CurrentState != GameState::Kingdom)
        StateManager::Instance->ChangeNextState(NextGameState::ToKingdom);
    MatchmakingManager::Instance->FetchOpponents();
    MatchmakingManager::Instance->StorePlayerCastleData();
    PlayFabManager::Instance->FetchInventory();
}

} // namespace tarnhold
