#include "game/framework/player/PlayerData.h"

#include "game/framework/resources/PlayerResourceData.h"
#include "game/framework/save/SaveLoadManager.h"
#include "game/online/backend/PlayFabManager.h"

namespace tarnhold {

DESCRIBE(PlayerData) {
    FIELDS(PlayerLevel, WinStreak, LongestWinStreak, ActivateFirstTutorial, PrivacyPolicyAccepted, CurrentIslandTheme,
           CurrentAvatarType, CurrentCastleBlueprint, AmountOfCastleBlueprints, FirstTimePlayingTimestamp,
           MatchesPlayed, LastTimeGotBattlePointsTimestamp, GoldFromBattleTimestamp, GoldFromBattleCounter, PlayerName,
           LastTimeFetchedAFKRewardsTimestamp, SelectedLanguage, OwnedIslandThemes, OwnedAvatars, MusicVolume,
           SFXVolume, LastTimeShowedEventPopup, QuestProgressions, QuestFragmentsOwned, QuestPanelToggle,
           Tutorial2Completed, UnansweredAwayClaim);
}

PlayerData& PlayerData::Current() {
    return *SaveLoadManager::Instance->CurrentPlayerData;
}

void PlayerData::HoldToRanges() {
    // Below level 1 no experience is needed for the next, and far above it the formulas overflow.
    PlayerLevel = std::clamp(PlayerLevel, 1, MaxPlayerLevel);
    for (int* counter : {&WinStreak, &LongestWinStreak, &MatchesPlayed, &GoldFromBattleCounter})
        *counter = std::clamp(*counter, 0, PlayerResourceData::MaxAmount);
    // A theme that the game does not know has no island to show, and the theme picker would fail on it.
    std::erase_if(OwnedIslandThemes, [](IslandTheme theme) { return !IsDefined(theme); });
}

bool PlayerData::IsDeveloper() const {
    return PlayFabManager::Instance && PlayFabManager::Instance->HasTag("Developer");
}

} // namespace tarnhold
