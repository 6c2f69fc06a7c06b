/*
 * Plays a fixed script over the ordinary battle flow, using two states: `_firstTutorialState` says
 * where the script is, and `BattleState` drives the base class. The player's island sails in and a
 * dialogue plays, then the enemy approaches during a second one, and the fight begins when that is
 * over. The enemy's defeat brings a third dialogue, the asteroid rain and the return to the
 * kingdom. Timed routines and dialogue endings both lead into `OnTutorialDialogueProgressing`,
 * which makes most of the script's moves.
 */
#include "game/onboarding/tutorial/TutorialBattleManagerFirstTime.h"

#include "game/battle/Battlefield.h"
#include "game/battle/ai/AiAgentProfile.h"
#include "game/battle/ai/BotProfileAssets.h"
#include "game/battle/weapons/TowerWeaponBase.h"
#include "game/castle/Castle.h"
#include "game/castle/CastleTextAssets.h"
#include "game/castle/rooms/CastleRoomBase.h"
#include "game/framework/player/PlayerData.h"
#include "game/framework/state/StateManager.h"
#include "game/onboarding/dialogue/DialogueManager.h"
#include "game/onboarding/tutorial/TutorialManager.h"
#include "game/online/analytics/AnalyticsManager.h"
#include "game/online/backend/PlayFabManager.h"

namespace tarnhold {
namespace {

constexpr float ArrivalTime = 3;
/// Into the enemy's approach.
constexpr float SecondDialogueTime = 3;
// Seconds from `BeginBattleOver` until the battle is left for the kingdom.
constexpr float AsteroidRainTime = 8;
constexpr float IndestructibleRoomHealth = 10000;

} // namespace

DESCRIBE(TutorialBattleManagerFirstTime) {
    schema.Base<BattleManagerBase>();
    FIELDS(_playerAIProfile, _asteroidRain, _skipTutorialCanvas);
    OPERATIONS(SkipTutorial, RestartBattle);
}

void TutorialBattleManagerFirstTime::OnEnable() {
    PlayFabManager::OnPlayerDataChanged.Subscribe(this, &TutorialBattleManagerFirstTime::OnPlayerDataChanged);
    // The event tells only of later changes, so the present data is applied once by hand.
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
    // Pending routines go first; one left waiting could still start a dialogue or return to the
    // kingdom a second time.
    StopAllRoutines();
    DialogueManager::Instance->DialogueEnd();
    BackToKingdom();
    TutorialManager::Instance->EndFirstTimeExperience();
}

void TutorialBattleManagerFirstTime::RestartBattle() {
    StateManager::Instance->FadeTo(NextGameState::ToBattle);
}

void TutorialBattleManagerFirstTime::InitializeBattle() {
    InitializeEnvironment();
    CreateCastles();
}

void TutorialBattleManagerFirstTime::CreateCastles() {
    const CastleTextAssets& builtIn = CastleTextAssets::Reference();
    Castle& own = CreateCastle(CastleID::CastleA, builtIn.PlayerTutorialCastle.Text);
    CreateCastle(CastleID::CastleB, builtIn.EnemyTutorialCastle.Text);
    // Both castles get a computer driver, the player's own with a fixed profile and the enemy with
    // a random one of the first tier.
    DriveByComputer(CastleID::CastleA, *_playerAIProfile);
    DriveByComputer(CastleID::CastleB, BotProfileAssets::Reference().GetRandomSpecificTierAI(Tier::Tier1));
    MakePlayerWeaponsIndestructible();
    // Done after the castle has been built from its text, since the rooms must exist before their
    // health can be overwritten.
    for (CastleRoomBase* room : own.Rooms) room->RoomHP = IndestructibleRoomHealth;
    FlipAndPositionCastles();
}

void TutorialBattleManagerFirstTime::Countdown() {
    // Lets the arrival start once, however often the base class calls this.
    if (_firstTutorialState != FirstTutorialState::LeftIslandComesIn) return;
    _field->SailInAlone(ArrivalTime);
    StartRoutine(LeftIslandAnimationTime(ArrivalTime));
    // Set before the dialogue starts, three seconds later, so that its end finds the matching
    // case.
    _firstTutorialState = FirstTutorialState::FirstDialogue;
}

Routine TutorialBattleManagerFirstTime::LeftIslandAnimationTime(float time) {
    co_await Seconds(time);
    Say(DialogueType::TutorialDialogue1);
    AnalyticsManager::SendTutorialProgressionEvent(GameAnalyticsProgression::FTETutorialDialogue1Start);
}

Routine TutorialBattleManagerFirstTime::RightIslandAnimationTime(float time) {
    co_await Seconds(time);
    // Started without a callback, so its end does not move the script; `WaitForSecondDialogue`
    // watches for it instead.
    DialogueManager::Instance->StartDialogue(DialogueType::TutorialDialogue2);
    AnalyticsManager::SendTutorialProgressionEvent(GameAnalyticsProgression::FTETutorialDialogue2Start);
}

Routine TutorialBattleManagerFirstTime::WaitForSecondDialogue(float time) {
    co_await Seconds(time);
    // Relies on the dialogue having started by now, so `IslandApproachTime` must stay longer than
    // `SecondDialogueTime`. With an approach of 2 seconds against 3, nothing would be running yet
    // and the battle would begin before the dialogue.
    co_await Until([] { return !DialogueManager::Instance->DialogueRunning(); });
    _firstTutorialState = FirstTutorialState::SecondDialogue;
    // A null line stands for the end of a dialogue, so this takes the same path as a real
    // callback.
    OnTutorialDialogueProgressing(nullptr);
}

void TutorialBattleManagerFirstTime::Say(DialogueType dialogue) {
    const auto onProgress = [this](const DialogueLine* line) { OnTutorialDialogueProgressing(line); };
    DialogueManager::Instance->StartDialogue(dialogue, WhileAlive(this, onProgress));
}

void TutorialBattleManagerFirstTime::OnTutorialDialogueProgressing(const DialogueLine* line) {
    if (line) return;
    switch (_firstTutorialState) {
    case FirstTutorialState::FirstDialogue:
        _field->SailInOpponent(IslandApproachTime);
        StartRoutine(RightIslandAnimationTime(SecondDialogueTime));
        // Both routines start together: one opens the dialogue during the approach, the other
        // waits for the approach and then for the dialogue to finish.
        StartRoutine(WaitForSecondDialogue(IslandApproachTime));
        _firstTutorialState = FirstTutorialState::OpponentComesIn;
        break;
    case FirstTutorialState::SecondDialogue:
        AnalyticsManager::SendTutorialProgressionEvent(GameAnalyticsProgression::FTETutorialBattleEnter);
        // Releases the base class from the countdown, which has been held up until the script got
        // here.
        BattleState = BattleState::CountdownExit;
        _firstTutorialState = FirstTutorialState::BattleStart;
        break;
    case FirstTutorialState::ThirdDialogue:
        // Held back until the third dialogue has ended, so the rain and the timed return do not
        // run under it.
        BattleState = BattleState::BeginBattleOver;
        _asteroidRain.Instantiate();
        _firstTutorialState = FirstTutorialState::PlayerIsAnnihilated;
        break;
    default: break;
    }
}

void TutorialBattleManagerFirstTime::TrackEndConditions() {
    // Only the enemy's castle is tested, so nothing here ends the battle with the player's defeat.
    if (!HasLost(*Castles[1])) return;
    BattleState = BattleState::BattleEnd;
    _field->ControlsCanvas->SetActive(false);
    // There may be no current weapon; one that is still selected is let go along with the hidden
    // controls.
    if (TowerWeaponBase* weapon = Castles[0]->CurrentWeapon) weapon->Selected = false;
    // Must precede `Say`, because the callback picks its case by this state.
    _firstTutorialState = FirstTutorialState::ThirdDialogue;
    Say(DialogueType::TutorialDialogue3);
}

void TutorialBattleManagerFirstTime::BeginBattleOver() {
    BattleState = BattleState::BattleOver;
    AnalyticsManager::SendTutorialProgressionEvent(GameAnalyticsProgression::FTETutorialBattleComplete);
    StartRoutine(WaitAndReturnToKingdom(AsteroidRainTime));
}

Routine TutorialBattleManagerFirstTime::WaitAndReturnToKingdom(float time) {
    co_await Seconds(time);
    BackToKingdom();
}

} // namespace tarnhold
