/*
 * Scripts a battle in which the computer drives both castles and the outcome is fixed. Countdown
 * starts Opening, which brings in the islands between two dialogues and then sets the state to
 * CountdownExit. TrackEndConditions watches castle B alone and starts Revenge when it has lost.
 * Revenge plays the third dialogue, sets BeginBattleOver and spawns the asteroid rain, and
 * BeginBattleOver goes back to the kingdom after a delay. BattleState links these steps with the
 * base class, while SkipTutorial cuts across them.
 */
#include "game/battle/modes/TutorialBattleManagerFirstTime.h"

#include "game/battle/Battlefield.h"
#include "game/battle/ai/AiAgentProfile.h"
#include "game/battle/ai/BotProfileAssets.h"
#include "game/battle/weapons/TowerWeaponBase.h"
#include "game/castle/Castle.h"
#include "game/castle/CastleTextAssets.h"
#include "game/castle/rooms/CastleRoomBase.h"
#include "game/framework/player/PlayerData.h"
#include "game/onboarding/dialogue/DialogueManager.h"
#include "game/onboarding/tutorial/TutorialManager.h"
#include "game/online/analytics/AnalyticsManager.h"
#include "game/online/backend/PlayFabManager.h"

namespace tarnhold {
namespace {

constexpr float ArrivalTime = 3;
/// Into the enemy's approach.
constexpr float SecondDialogueTime = 3;
constexpr float AsteroidRainTime = 8;
constexpr float IndestructibleRoomHealth = 10000;

} // namespace

DESCRIBE(TutorialBattleManagerFirstTime) {
    schema.Base<BattleManagerBase>();
    FIELDS(_playerAIProfile, _asteroidRain, _skipTutorialCanvas);
    OPERATIONS(SkipTutorial);
}

void TutorialBattleManagerFirstTime::OnEnable() {
    PlayFabManager::OnPlayerDataChanged.Subscribe(this, &TutorialBattleManagerFirstTime::OnPlayerDataChanged);
    // The event tells only of later changes, so the canvas is set once from the data already
    // there.
    OnPlayerDataChanged();
}

void TutorialBattleManagerFirstTime::OnDisable() {
    PlayFabManager::OnPlayerDataChanged.Unsubscribe(this);
}

void TutorialBattleManagerFirstTime::OnPlayerDataChanged() {
    _skipTutorialCanvas->SetActive(PlayerData::Current().IsDeveloper());
}

void TutorialBattleManagerFirstTime::SkipTutorial() {
    if (!PlayerData::Current().IsDeveloper()) return;
    // Opening and Revenge wait on dialogues. Stopped first, they cannot go on to their next step
    // when DialogueEnd closes one.
    StopAllRoutines();
    DialogueManager::Instance->DialogueEnd();
    BackToKingdom();
    TutorialManager::Instance->EndFirstTimeExperience();
}

void TutorialBattleManagerFirstTime::InitializeBattle() {
    InitializeEnvironment();
    CreateCastles();
}

void TutorialBattleManagerFirstTime::CreateCastles() {
    const CastleTextAssets& builtIn = CastleTextAssets::Reference();
    Castle& own = CreateCastle(CastleID::CastleA, builtIn.PlayerTutorialCastle.Text);
    CreateCastle(CastleID::CastleB, builtIn.EnemyTutorialCastle.Text);
    DriveByComputer(CastleID::CastleA, *_playerAIProfile);
    DriveByComputer(CastleID::CastleB, BotProfileAssets::Reference().GetRandomSpecificTierAI(Tier::Tier1));
    MakePlayerWeaponsIndestructible();
    // Rooms still take damage, only from a very large stock: a hit of 50 leaves 9950.
    for (CastleRoomBase* room : own.Rooms) room->RoomHP = IndestructibleRoomHealth;
    FlipAndPositionCastles();
}

void TutorialBattleManagerFirstTime::Countdown() {
    // The flag is set as it is read, so repeated calls start one Opening and the dialogues play
    // once.
    if (!std::exchange(_hasOpened, true)) StartRoutine(Opening());
}

Routine TutorialBattleManagerFirstTime::Opening() {
    _field->SailInAlone(ArrivalTime);
    co_await Seconds(ArrivalTime);
    AnalyticsManager::SendTutorialProgressionEvent(GameAnalyticsProgression::FTETutorialDialogue1Start);
    co_await DialogueManager::Play(DialogueType::TutorialDialogue1);

    _field->SailInOpponent(IslandApproachTime);
    // Runs beside the second dialogue, which starts 3 seconds into the approach. Awaiting it
    // afterwards keeps a quickly closed dialogue from starting the fight before the approach time
    // is over.
    const RoutineHandle approach = Delay(IslandApproachTime, [] {});
    co_await Seconds(SecondDialogueTime);
    AnalyticsManager::SendTutorialProgressionEvent(GameAnalyticsProgression::FTETutorialDialogue2Start);
    co_await DialogueManager::Play(DialogueType::TutorialDialogue2);
    co_await approach;

    AnalyticsManager::SendTutorialProgressionEvent(GameAnalyticsProgression::FTETutorialBattleEnter);
    BattleState = BattleState::CountdownExit;
}

void TutorialBattleManagerFirstTime::TrackEndConditions() {
    if (HasLost(*Castles[1])) StartRoutine(Revenge());
}

Routine TutorialBattleManagerFirstTime::Revenge() {
    // Set before the first wait, so the battle is out of its fighting state while the dialogue
    // plays.
    BattleState = BattleState::BattleEnd;
    _field->ControlsCanvas->SetActive(false);
    if (TowerWeaponBase* weapon = Castles[0]->CurrentWeapon) weapon->Selected = false;
    co_await DialogueManager::Play(DialogueType::TutorialDialogue3);
    BattleState = BattleState::BeginBattleOver;
    _asteroidRain.Instantiate();
}

void TutorialBattleManagerFirstTime::BeginBattleOver() {
    BattleState = BattleState::BattleOver;
    AnalyticsManager::SendTutorialProgressionEvent(GameAnalyticsProgression::FTETutorialBattleComplete);
    Delay(AsteroidRainTime, [this] { BackToKingdom(); });
}

} // namespace tarnhold
