/*
 * Runs a battle in which computer players drive both castles, from finding the opponent to
 * reporting the result and moving on. The player's castle is built first, because its power score
 * decides the opponent, and the later steps read _opponent. The answer to the start report may
 * come at a later time; the match id it leaves decides how ReportMatchResult sends the outcome.
 * That outcome goes out once, either when SetBattleResult finishes or when the player quits before
 * then.
 */
#include "game/battle/modes/AutoBattleManager.h"

#include "engine/ui/Label.h"
#include "game/battle/Battlefield.h"
#include "game/battle/ai/AiAgentProfile.h"
#include "game/battle/ai/BotProfileAssets.h"
#include "game/battle/drivers/AIPlayerAgentBase.h"
#include "game/battle/screens/PlayerBattleAvatarController.h"
#include "game/castle/Castle.h"
#include "game/castle/CastleSaveLoader.h"
#include "game/framework/core/Utility.h"
#include "game/framework/player/PlayerData.h"
#include "game/framework/resources/ResourceManager.h"
#include "game/framework/save/SaveLoadManager.h"
#include "game/framework/state/StateManager.h"
#include "game/online/analytics/AnalyticsManager.h"
#include "platform/Platform.h"

namespace tarnhold {
namespace {

// The blueprint is looked up anew on each call, so the start report, a result without a match id
// and the analytics hash each take it as it is at that moment.
std::string BlueprintJson() {
    return CastleSaveLoader::Instance->GetRawCastleJsonOrDefault(PlayerData::Current().CurrentCastleBlueprint);
}

} // namespace

DESCRIBE(AutoBattleManager) {
    schema.Base<BattleManagerBase>();
    FIELDS(_playerAIProfile, _playerAvatar, _opponentAvatar, _battleDebugDetailsText, _botIndicator);
    OPERATIONS(RestartBattle);
}

void AutoBattleManager::OnCreate() {
    BattleManagerBase::OnCreate();
    _battleDebugDetailsText->Text = "Version " + SaveLoadManager::GameVersion();
}

void AutoBattleManager::InitializeBattle() {
    // The order matters: CreateCastles fills _opponent, which the ruler cards, the start report
    // and the island theme all read, and ShowRulers also needs the power scores stored just before
    // it.
    CreateCastles();
    StorePowerScores();
    ShowRulers();
    ReportMatchStart();
    SetBattlePointsToBattle();
    OpponentsIslandTheme = _opponent.OpponentTheme;
    InitializeEnvironment();
    StartRoutine(CountdownOverTimer(IslandApproachTime));
}

void AutoBattleManager::CreateCastles() {
    const PlayerData& player = PlayerData::Current();
    const Castle& own = CreateCastleFromBlueprint(CastleID::CastleA);
    _opponent = OpponentFor(own.GetPowerScore(), player.WinStreak);
    const Castle& enemy = CreateCastle(CastleID::CastleB, _opponent.RawCastleData);

    DriveByComputer(CastleID::CastleA, *_playerAIProfile);
    // The enemy's profile is chosen by the power score of the castle as built here, not by the
    // ServerPowerScore that came with the opponent.
    DriveByComputer(CastleID::CastleB,
                    BotProfileAssets::Reference().GetRandomSpecificTierAI(enemy.GetPowerScore(), player.WinStreak));
    if (player.InFirstTutorial()) MakePlayerWeaponsIndestructible();
    FlipAndPositionCastles();
}

void AutoBattleManager::ShowRulers() {
    const PlayerData& player = PlayerData::Current();
    _playerAvatar->UpdateContent(player.PlayerLevel, player.CurrentAvatarType, player.PlayerName.value_or(""),
                                 _powerScoreA);
    _opponentAvatar->UpdateContent(_opponent.OpponentLevel, _opponent.OpponentAvatar, _opponent.OpponentName,
                                   _powerScoreB);
    Castles[1]->ActiveAvatar = _opponent.OpponentAvatar;
    if (_botIndicator) _botIndicator->SetActive(_opponent.OpponentType == BattleOpponentType::Bot);
}

void AutoBattleManager::ReportMatchStart() {
    const auto onAnswer = WhileAlive(this, [this](bool success, int matchResultId) {
        // A failed start leaves the id at 0, so the result is later sent through OnMatchUnstarted,
        // just as if no answer had come.
        if (!success) return;
        _activeMatchResultId = matchResultId;
        _battleDebugDetailsText->Text += fmt::format(" Match ID {}", matchResultId);
    });
    OnMatchStarted(onAnswer, _opponent.PlayerId, BlueprintJson(), _opponent.RawCastleData);
}

Routine AutoBattleManager::SetBattleResult(float time, tarnhold::BattleResultState pending) {
    co_await BattleManagerBase::SetBattleResult(time, pending);
    // The report takes the BattleResultState field after the base routine has finished, not the
    // pending value passed in.
    ReportMatchResult(BattleResultState);
}

void AutoBattleManager::ReportMatchResult(tarnhold::BattleResultState result) {
    // The exchange raises the flag and returns its old value, so the first call goes on and a
    // later one sends nothing.
    if (std::exchange(_sentMatchResult, true)) return;
    if (_activeMatchResultId != 0) return OnMatchSettled(_activeMatchResultId, result);
    // The start's answer never came, so the server holds no match that this result could settle.
    OnMatchUnstarted(_opponent.PlayerId, BlueprintJson(), _opponent.RawCastleData, result);
}

void AutoBattleManager::OnQuit() {
    // Once a result has been reported, quitting neither sends a defeat nor touches the win streak.
    if (_sentMatchResult) return;
    Log::Info("Quit the game during battle - sending defeat request");
    ReportMatchResult(BattleResultState::Defeat);
    PlayerData::Current().WinStreak = 0;
    SaveLoadManager::Instance->Save();
}

void AutoBattleManager::GiveRewards(tarnhold::BattleResultState state) {
    // The base rewards come first; the tutorial's experience is added on top of them.
    BattleManagerBase::GiveRewards(state);
    // Won or lost, the first battle must reach level 2, whose gems the rest of the tutorial spends.
    if (PlayerData::Current().InFirstTutorial())
        ResourceManager::Instance->GiveResource(ResourceType::Experience,
                                                ResourceManager::RequiredExperienceForNextLevel(1),
                                                ResourceManager::RewardSource, BattleSource);
}

void AutoBattleManager::SendBattleEndAnalytics() {
    // The count is raised before the Save below, and that Save stands before the early return, so
    // battles against players and against bots are both stored.
    ++PlayerData::Current().MatchesPlayed;
    const bool isPlayer = _opponent.OpponentType == BattleOpponentType::PvP;
    const AnalyticsManager::BattleParticipant defender{
        .PowerScore = _powerScoreB,
        .Level = _opponent.OpponentLevel,
        .IsPlayer = isPlayer,
        .Name = _opponent.OpponentName,
        .IslandTheme = _opponent.OpponentTheme,
        .ArtificialIntelligenceId = _field->AiPlayerAgentB->AgentProfile->BotName,
        .CastleHash = Utility::CreateMD5(_opponent.RawCastleData),
    };
    AnalyticsManager::SendAnalyticsBattleResult(_battleCombatType, BattleResultState, defender, _powerScoreA,
                                                Utility::CreateMD5(BlueprintJson()), _battleTime);
    SaveLoadManager::Instance->Save();

    // A battle against a player ends with its own event. The events further down carry the name of
    // a bot's built-in castle, which is empty for a player.
    if (isPlayer) {
        AnalyticsManager::SendAnalyticsPvPBattleEnd(_battleCombatType, BattleResultState, _powerScoreA, _powerScoreB);
        return;
    }
    const Value parameters = Value::Map({
        {"Seconds_Played", _battleTime},
        {"Battle_Result", NameOf(BattleResultState)},
        {"Player_Castle_Size", static_cast<int>(Castles[0]->Rooms.size())},
        {"Player_Castle_Weapons", static_cast<int>(Castles[0]->Weapons.size())},
        {"Bot_Castle", _opponent.OpponentIdentifier},
        {"Island_Theme", NameOf(PlayerData::Current().CurrentIslandTheme)},
    });
    platform::Platform::Get().Analytics.LevelComplete(World::SceneName(), parameters);
    AnalyticsManager::SendAnalyticsBattleEnd(_battleCombatType, BattleResultState, _opponent.OpponentIdentifier,
                                             _battleTime);
}

void AutoBattleManager::RestartBattle() {
    // A second press does nothing while NextBattleHeld still has the first one waiting, or once a
    // change of state has been requested.
    if (_moveToNextBattleInterstitialPending || StateManager::Instance->HasRequest()) return;
    if (PlayerData::Current().ActivateFirstTutorial != 0) return MoveToNextBattle();
    // The flag goes up before the question is asked, because MoveToNextBattle, which goOn calls,
    // is what lowers it again. Raised afterwards, it could stay up for good.
    _moveToNextBattleInterstitialPending = true;
    std::function<void()> goOn = WhileAlive(this, [this] { MoveToNextBattle(); });
    if (!NextBattleHeld(goOn)) goOn();
}

void AutoBattleManager::MoveToNextBattle() {
    _moveToNextBattleInterstitialPending = false;
    StateManager::Instance->FadeTo(NextGameState::ToAutoBattle);
}

} // namespace tarnhold
