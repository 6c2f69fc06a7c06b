#include "game/framework/player/PlayerData.h"

#include "game/framework/save/SaveLoadManager.h"
#include "game/online/backend/PlayFabManager.h"

namespace tarnhold {

DESCRIBE(PlayerData) {
    FIELDS(PlayerLevel, WinStreak, LongestWinStreak, ActivateFirstTutorial, PrivacyPolicyAccepted, CurrentIslandTheme,
           CurrentAvatarType, CurrentCastleBlueprint, AmountOfCastleBlueprints, FirstTimePlayingTimestamp,
           MatchesPlayed, LastTimeGotBattlePointsTimestamp, GoldFromBattleTimestamp, GoldFromBattleCounter, PlayerName,
           LastTimeFetchedAFKRewardsTimestamp, SelectedLanguage, OwnedIslandThemes, OwnedAvatars, MusicVolume,
           SFXVolume, LastTimeShowedEventPopup, QuestProgressions, QuestFragmentsOwned, QuestPanelToggle,
           Tutorial2Completed);
}

PlayerData& PlayerData::Current() {
    return *SaveLoadManager::Instance->CurrentPlayerData;
}

bool PlayerData::IsDeveloper() const {
    return PlayFabManager::Instance && PlayFabManager::Instance->HasTag("Developer");
}

} // namespace tarnhold
