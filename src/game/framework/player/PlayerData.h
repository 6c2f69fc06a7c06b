#pragma once

#include "core/Schema.h"
#include "game/framework/player/AvatarType.h"
#include "game/framework/player/AwayClaim.h"
#include "game/framework/player/IslandTheme.h"
#include "game/framework/player/QuestFragmentPossession.h"
#include "game/framework/player/QuestProgression.h"
#include "game/framework/text/SystemLanguage.h"

namespace tarnhold {

/// The player's saved progress, choices and settings. Times are local.
struct PlayerData {
    static void Describe(Schema<PlayerData>& schema);

    /// The save manager's record. Fetch it at each use: a load or a cloud copy replaces it.
    static PlayerData& Current();

    /// The highest level a save may hold. No player comes near it, and every formula of a level stays within 32 bits
    /// up to it.
    static constexpr int MaxPlayerLevel = 10000;

    /// Brings numbers that only a damaged save can hold back to where the rules count with them.
    void HoldToRanges();

    /// Whether the backend account carries the developer tag.
    bool IsDeveloper() const;
    bool InFirstTutorial() const { return ActivateFirstTutorial == 1; }

    int PlayerLevel = 0;
    int WinStreak = 0;
    int LongestWinStreak = 0;
    /// 1 while the first-time experience is pending.
    int ActivateFirstTutorial = 0;
    /// 1 once accepted.
    int PrivacyPolicyAccepted = 0;
    IslandTheme CurrentIslandTheme = IslandTheme::Grass;
    AvatarType CurrentAvatarType = AvatarType::King;
    /// The slot of `PlayerCastles` in use.
    int CurrentCastleBlueprint = 0;
    int AmountOfCastleBlueprints = 1;
    DateTime FirstTimePlayingTimestamp;
    int MatchesPlayed = 0;
    /// The last regeneration of spirit points.
    DateTime LastTimeGotBattlePointsTimestamp;
    /// The start of the day over which `GoldFromBattleCounter` counts.
    DateTime GoldFromBattleTimestamp;
    int GoldFromBattleCounter = 0;
    /// Without the backend's four-character suffix.
    std::optional<std::string> PlayerName;
    DateTime LastTimeFetchedAFKRewardsTimestamp;
    /// A claim of away rewards whose answer has not come; it is sent again before any other.
    std::optional<AwayClaim> UnansweredAwayClaim;
    SystemLanguage SelectedLanguage = SystemLanguage::English;
    std::vector<IslandTheme> OwnedIslandThemes;
    std::vector<AvatarType> OwnedAvatars;
    /// Both 0..1.
    float MusicVolume = 0.75f;
    float SFXVolume = 0.75f;
    DateTime LastTimeShowedEventPopup;
    std::vector<QuestProgression> QuestProgressions;
    std::vector<QuestFragmentPossession> QuestFragmentsOwned;
    bool QuestPanelToggle = false;
    bool Tutorial2Completed = false;
};

} // namespace tarnhold
