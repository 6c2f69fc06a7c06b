#pragma once

#include "core/Question.h"
#include "game/framework/core/ImmortalSingletonBase.h"
#include "game/framework/player/PlayerData.h"
#include "game/framework/resources/PlayerResourceData.h"

namespace tarnhold {

class IslandThemeData;
struct PlayerTimersDTO;
struct ServerPlayerData;
struct ServerTimerDTO;

/// The keys of the timers that the game's web service keeps for each player.
NAMED_ENUM(PlayerServerTimers, Gauntlet);

/// The operations on the player that several screens share. It saves nothing of its own.
class PlayerManager final : public ImmortalSingletonBase<PlayerManager> {
public:
    static void Describe(Schema<PlayerManager>& schema);

    using Completion = std::function<void()>;

    tarnhold::PlayerData& PlayerData() const { return tarnhold::PlayerData::Current(); }
    tarnhold::PlayerResourceData& PlayerResourceData() const { return tarnhold::PlayerResourceData::Current(); }

    void UniqueAddTheme(IslandTheme theme);
    /// Makes the theme current, in the kingdom's scenery too. Does nothing for a theme without data.
    void ApplyIslandTheme(IslandTheme theme);
    void AddThemeAndApply(IslandTheme theme);
    /// Throws for a theme without data.
    const IslandThemeData& GetThemeData(IslandTheme theme) const;
    /// The entry of the player's theme, or else the first.
    const IslandThemeData& GetCurrentThemeDataFromList(const std::vector<const IslandThemeData*>& themes) const;
    /// The pioneer brings the early-access banners along.
    void UniqueAddAvatar(AvatarType avatar);
    void ApplyAvatar(AvatarType avatar);

    void GiveEarlyAccessBenefits();
    /// Tops an alpha tester's element interiors up.
    void ResolveAlphaFeatures(bool isAlphaTester);
    void RemoveAlphaTesterBenefits();
    /// A pile of every decoration, for the developer tools.
    void GiveAlphaBenefits();

    bool IsPossibleToLevelUp() const;
    /// Trades the required experience for one level; false when there is too little.
    bool LevelUpToNextLevel();

    bool ShouldShowGauntletMode() const;
    /// Whether the rewarded run, of which there is one in 24 hours of server time, is open.
    bool CanStartGauntletChallenge() const;
    void StartGauntletChallenge(bool rewarded) { GauntletModeRewarded = rewarded; }
    void EndGauntletChallenge() { GauntletModeRewarded = false; }
    void StartQuestBattle(QuestIdentifier quest) { ActiveBattleQuest = quest; }
    void EndQuestBattle() { ActiveBattleQuest = QuestIdentifier::Undefined; }

    /// After a failure of either, the timers are fetched in the background until that succeeds.
    void FetchPlayerTimers(Completion onSuccess = {}, Completion onFailure = {});
    /// Sets the timer to the present.
    void SetPlayerTimer(PlayerServerTimers key, Completion onSuccess = {}, Completion onFailure = {});
    /// Null when the timer is unset or no timers have been received.
    const ServerTimerDTO* GetServerTimer(PlayerServerTimers key) const;
    /// How long the timer had run when the timers were received.
    std::optional<TimeSpan> GetServerTimerTimeSpan(PlayerServerTimers key) const;

    /// `ApplyIslandTheme` has made a theme current, for whatever shows it.
    static inline constinit Event<> OnIslandThemeApplied;
    /// `LevelUpToNextLevel` has raised the player's level.
    static inline constinit Event<> OnLeveledUp;
    /// The inventory grants what each of these three gives.
    static inline constinit Event<> OnEarlyAccessBenefitsDue;
    static inline constinit Event<> OnAlphaTesterBenefitsDue;
    static inline constinit Event<> OnAlphaBenefitsDue;

    /// The game's web service keeps the timers: it fetches them, or sets one, and answers.
    using TimersAnswer = std::function<void(bool success, std::shared_ptr<const PlayerTimersDTO>)>;
    static inline constinit Event<const TimersAnswer&> OnTimersFetched;
    static inline constinit Event<PlayerServerTimers, const TimersAnswer&> OnTimerSet;
    /// Whether the active live event offers the gauntlet, which the live events answer.
    static inline constinit Question<bool> GauntletEventOn{[] { return false; }};

    std::vector<const IslandThemeData*> AllIslandThemes;
    const IslandThemeData* CurrentThemeData = nullptr;
    bool GauntletModeRewarded = false;
    QuestIdentifier ActiveBattleQuest = QuestIdentifier::Undefined;
    /// Set by a quest battle, and cleared by the quest panel once it has shown them.
    bool ShowQuestRewardsOnReturn = false;
    /// The player's record on the web service; null when start-up could not get it.
    std::shared_ptr<const tarnhold::ServerPlayerData> ServerPlayerData;

private:
    void OnStart() override;
    void OnUpdate() override;
    Routine PollServerTimers();
    TimersAnswer TakeTimers(Completion onSuccess, Completion onFailure);

    std::shared_ptr<const PlayerTimersDTO> _playerServerTimers;
    bool _fetchingTimers = false;
};

} // namespace tarnhold
