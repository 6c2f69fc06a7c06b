/*
 * Steps a battle from the castles' set-up to the way out of the scene, with one state machine
 * inside another. Each update hands over to `BeginState`, `RunState` or `ExitState`, and
 * `RunState` picks the step for the current `BattleState`. Routines run beside these steps: one
 * turns the wind, one ends the countdown, and one waits out the grace time before it settles
 * `BattleResultState`, which `OnBattle` polls. The stake and the power scores have to be stored
 * before the battle ends, because the rewards are worked out from them.
 */
#include "game/battle/BattleManagerBase.h"

#include "game/battle/Battlefield.h"
#include "game/battle/drivers/AIPlayerAgentBase.h"
#include "game/battle/drivers/HumanPlayerAgent.h"
#include "game/battle/screens/BattleResultScreen.h"
#include "game/battle/weapons/TowerWeaponBase.h"
#include "game/castle/Castle.h"
#include "game/castle/CastleSaveLoader.h"
#include "game/castle/interiors/ThroneRoom.h"
#include "game/castle/rooms/CastleRoomBase.h"
#include "game/castle/rooms/JointSettler.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/config/Constants.h"
#include "game/framework/config/ObjectTemplateList.h"
#include "game/framework/player/PlayerManager.h"
#include "game/framework/popups/PopupManager.h"
#include "game/framework/resources/ResourceManager.h"
#include "game/framework/save/SaveLoadManager.h"
#include "game/framework/state/StateManager.h"
#include "game/framework/state/TransitionManager.h"
#include "game/framework/text/TranslationService.h"
#include "game/online/analytics/AnalyticsManager.h"
#include "game/online/analytics/BehaviourData.h"
#include "game/online/features/FeatureManager.h"

namespace tarnhold {
namespace {

constexpr float WindChangeBaseTime = 8;
constexpr float WindChangeRandomTime = 3;
constexpr float MusicFadeInTime = 5;
constexpr float MusicFadeOutTime = 4;
constexpr float IndestructibleWeaponHealth = 100000;

// A castle without a throne room counts as beaten, just like one whose throne room is destroyed;
// the first test also keeps the second from following an empty handle.
bool HasLostThrone(const Castle& castle) {
    return !castle.ThroneRoom || castle.ThroneRoom->Destroyed;
}

// The parent has to change first, since the zero position is then measured from the new spawn
// point and not from the old one.
void PlaceOn(Castle& castle, SceneObject& spawnPoint) {
    castle.Object().SetParent(&spawnPoint);
    castle.Object().SetLocalPosition({0, 0});
}

/// The player sees into their own castle only.
Castle& MakeReady(Castle& castle) {
    castle.SetRemainingWeapons();
    castle.ShowInterior(castle.ID == CastleID::CastleA);
    return castle;
}

} // namespace

DESCRIBE(BattleManagerBase) {
    FIELDS(WindScale, OpponentsIslandTheme);
    OPERATIONS(BackToKingdom, ChangeBattleState);
    // `OnCreate` fetches the battlefield from this same object, and nearly every step afterwards
    // goes through `_field` without testing it.
    schema.Needs<Battlefield>();
}

BattleManagerBase::BattleManagerBase(GameMode mode, BattleCombatType combatType, float graceTime)
    : Mode(mode), _battleCombatType(combatType), _graceTime(graceTime) {}

void BattleManagerBase::OnCreate() {
    Instance = this;
    _field = Object().Get<Battlefield>();
    // A scene may leave the theme at `None`; it is replaced here, before `InitializeEnvironment`
    // can build an island from it.
    if (OpponentsIslandTheme == IslandTheme::None) OpponentsIslandTheme = IslandTheme::Grass;
    AnalyticsManager::SendAnalyticsBattleStart(_battleCombatType, PlayerData::Current().CurrentIslandTheme);
}

void BattleManagerBase::OnUpdate() {
    _battleTime += Time::Delta();
    StepState(GameState::BeginBattle);
}

void BattleManagerBase::BeginState() {
    // This can be called again while a transition is still running, so the flag keeps the castles,
    // the wind routine and the rest of the set-up to a single run.
    if (!_initialized) {
        _initialized = true;
        _field->ControlsCanvas->SetActive(true);
        _field->ResultScreen->Close();
        _field->FrameCamera(); // Before the clouds are scattered over the view.
        StartRoutine(ChangeWind());
        InitializeBattle();
    }
    // The scene is built by now, but the battle state, the music and the clearing of the screen
    // wait for the running transition to end.
    if (TransitionManager::Instance->InTransition()) return;

    const bool mustBeOnline = FeatureManager::Instance->ShouldForceOnline(AlwaysOnlineLocation::Battle);
    PopupManager::Instance->AlwaysOnlinePopup->ToggleAutoActive(mustBeOnline);
    StateManager::Instance->Enter(GameState::Battle);
    AudioManager::Instance->PlayMusic(MusicType::BattleMusic, MusicFadeInTime);
    TransitionManager::Instance->OrderTransition(TransitionManager::StandardTime, TransitionManager::Clear);
}

void BattleManagerBase::RunState() {
    // A request to leave goes before the battle's own step, so in that frame no countdown, fight
    // or result advances.
    if (StateManager::Instance->HasRequest()) {
        StateManager::Instance->ChangeCurrentState(GameState::ExitBattle);
        return;
    }
    switch (BattleState) {
    case BattleState::Countdown: Countdown(); break;
    case BattleState::CountdownExit: CountdownExit(); break;
    case BattleState::OnBattle: OnBattle(); break;
    case BattleState::BeginBattleOver: BeginBattleOver(); break;
    case BattleState::BattleOver: BattleOver(); break;
    // Nothing is left to step in these two states; the battle just waits for a request to leave.
    case BattleState::BattleOverExit:
    case BattleState::BattleEnd: break;
    }
}

void BattleManagerBase::ExitState() {
    StateManager& states = *StateManager::Instance;
    const NextGameState target = states.NextState;
    // Only the kingdom and targets that begin another battle are handled here. For other targets
    // this returns without entering a state or loading a scene.
    const bool isServed = target == NextGameState::ToKingdom || BeginStateOf(target) == GameState::BeginBattle;
    if (!isServed || TransitionManager::Instance->InTransition()) return;
    states.Enter(BeginStateOf(target));
    states.THLoadScene(SceneOf(target));
}

void BattleManagerBase::BackToKingdom() {
    // A second call while a request is pending does nothing, so the event, the fade and the
    // streak's reset happen once per departure.
    if (StateManager::Instance->HasRequest()) return;
    Log::Info("BackToKingdom");
    PlayerData& player = PlayerData::Current();
    if (player.ActivateFirstTutorial == 0) OnLeavingForKingdom();
    StateManager::Instance->FadeTo(NextGameState::ToKingdom);
    // Walking out of a skirmish before its result has settled counts as a loss of the streak: a
    // streak of 4 becomes 0 and is saved at once. From `BattleOverExit` on, the outcome has
    // already been counted and the streak stays as it is.
    if (Mode == GameMode::Skirmish && BattleState != BattleState::BattleOverExit) {
        player.WinStreak = 0;
        SaveLoadManager::Instance->Save();
    }
    PlayerManager::Instance->EndQuestBattle();
}

// Runs as long as the battle does and draws a direction before its first wait. Two angles in three
// give at least half of the full strength, and each wait lasts between 8 - 3 = 5 and 8 + 3 = 11
// seconds.
Routine BattleManagerBase::ChangeWind() {
    for (;;) {
        // The x of a direction, so that a strong wind is likelier than a calm.
        _windDirection = Normalized(Random::Rules().InsideUnitCircle()).x;
        AudioManager::Play(AudioType::BattleEnvironmentEffectWindDirectionChange);
        co_await Seconds(WindChangeBaseTime + Random::Rules().Float(-WindChangeRandomTime, WindChangeRandomTime));
    }
}

void BattleManagerBase::InitializeEnvironment() {
    _field->Build(PlayerData::Current().CurrentIslandTheme, OpponentsIslandTheme);
}

// Sets the ID and the slot in `Castles` before returning, so both are in place when the caller
// loads the rooms. The ID serves as the index of the slot.
Castle& BattleManagerBase::SpawnCastle(CastleID side) {
    SceneObject* spawnPoint = side == CastleID::CastleA ? _field->LeftCastleSpawnPoint : _field->RightCastleSpawnPoint;
    const Template plan = StateManager::ObjectTemplateListRef().GetFromAllTemplates(AllObjectTemplates::Castle);
    Castle* castle = plan.Instantiate<Castle>(spawnPoint->Position(), 0, spawnPoint);
    castle->ID = side;
    Castles[static_cast<size_t>(side)] = castle;
    return *castle;
}

Castle& BattleManagerBase::CreateCastle(CastleID side, const std::string& json) {
    Castle& castle = SpawnCastle(side);
    // A mode that knows its opponent's face sets it after this; a drawn one is decoration and leaves the rules alone.
    if (side == CastleID::CastleB)
        castle.ActiveAvatar = StrangerAvatar(PlayerData::Current().CurrentAvatarType, Random::Decoration());
    CastleSaveLoader::Instance->LoadCastleFromRawJson(json, castle);
    return MakeReady(castle);
}

// The avatar is the player's own whichever side is asked for, since the castle is a copy of the
// player's blueprint.
Castle& BattleManagerBase::CreateCastleFromBlueprint(CastleID side) {
    Castle& castle = SpawnCastle(side);
    castle.ActiveAvatar = PlayerData::Current().CurrentAvatarType;
    CastleSaveLoader::Instance->LoadCastleFromPlayerManager(PlayerData::Current().CurrentCastleBlueprint, castle, true);
    return MakeReady(castle);
}

void BattleManagerBase::DriveByComputer(CastleID side, const AiAgentProfile& profile) {
    const bool isPlayers = side == CastleID::CastleA;
    AIPlayerAgentBase& driver = isPlayers ? *_field->AiPlayerAgentA : *_field->AiPlayerAgentB;
    // The driver's own castle comes first and its target second. `CastleOf` follows both handles,
    // which is why both castles have to be there already.
    driver.AssignCastle(&CastleOf(side), &CastleOf(isPlayers ? CastleID::CastleB : CastleID::CastleA));
    driver.AssignProfile(profile);
}

void BattleManagerBase::DriveByTouch() {
    // The castles are assigned before the driver's object is switched on, so it is never active
    // here without them.
    _field->TouchDriver->AssignCastle(Castles[0], Castles[1]);
    _field->TouchDriver->Object().SetActive(true);
}

// Works from the directions that the castles were loaded with and doesn't change them. If A faces
// left, it moves to the right island and B to the left one.
void BattleManagerBase::FlipAndPositionCastles() {
    Castle& a = *Castles[0];
    Castle& b = *Castles[1];
    if (a.CastleDirection == CastleDirection::RightToLeft) {
        PlaceOn(a, *_field->RightCastleSpawnPoint);
        PlaceOn(b, *_field->LeftCastleSpawnPoint);
    }
    // Two castles that face the same way would leave B with its back to A, so B is mirrored with a
    // scale of -1. If they already face opposite ways, B keeps a scale of 1.
    b.Object().SetLocalScale({a.CastleDirection == b.CastleDirection ? -1 : 1, 1});
}

void BattleManagerBase::MakePlayerWeaponsIndestructible() {
    for (TowerWeaponBase* weapon : Castles[0]->Weapons)
        if (weapon) weapon->HealthOverride = IndestructibleWeaponHealth;
}

// `GiveRewards` bases the experience on these stored scores, so damage done during the fight
// doesn't alter it.
void BattleManagerBase::StorePowerScores() {
    _powerScoreA = Castles[0]->GetPowerScore();
    _powerScoreB = Castles[1]->GetPowerScore();
}

void BattleManagerBase::SetBattlePointsToBattle() {
    const int held = PlayerResourceData::Current().SpiritPoints;
    // Without spirit points nothing is taken and `_spiritPointsTaken` stays 0, while the battle
    // still counts with the minimum stake.
    if (held <= 0) {
        _battlePointsInBattle = Constants::Reference().MinimumBattlePointsToBattle;
        return;
    }
    // The stake never exceeds what the player holds: with 5 points held and 20 asked for, both
    // fields become 5 and 5 are taken.
    _battlePointsInBattle = _spiritPointsTaken = std::min(held, ResourceManager::GetSpiritPointsToBattle());
    ResourceManager::Instance->TakeResource(ResourceType::SpiritPoints, _spiritPointsTaken,
                                            ResourceManager::Subtraction, BattleSource);
}

Routine BattleManagerBase::CountdownOverTimer(float time) {
    _field->SailIn(time);
    co_await Seconds(time);
    // The sailing time is a minimum; a mode that isn't ready by then holds the countdown here
    // until `IsReadyToFight` says yes.
    co_await Until([this] { return IsReadyToFight(); });
    BattleState = BattleState::CountdownExit;
}

void BattleManagerBase::CountdownExit() {
    // Separate loops, so that both castles are initialized before either one gets its default
    // weapon.
    for (Castle* castle : Castles) castle->InitializeCastleForBattle();
    for (Castle* castle : Castles) castle->SetDefaultCurrentWeapon();
    for (size_t side = 0; side < Castles.size(); ++side) {
        // `exchange` stores the current castle and returns the one joined before. In the first
        // fight that is empty, so the rooms are joined; a castle that is still the same in a later
        // round is skipped, while a new opponent gets its joints.
        if (std::exchange(_connectedCastles[side], Castles[side]) == Castles[side]) continue;
        for (CastleRoomBase* room : Castles[side]->Rooms) room->ConnectToRoomBelow();
        Castles[side]->Object().Add<JointSettler>()->Settle(Castles[side]->Rooms);
    }
    for (AIPlayerAgentBase* driver : {_field->AiPlayerAgentA, _field->AiPlayerAgentB}) {
        if (!driver->Castle) continue; // That side is the player's to aim.
        driver->Initialize();
        driver->Active = true;
    }
    _field->AnnounceFight();
    BattleState = BattleState::OnBattle;
}

void BattleManagerBase::StopComputerPlayers() {
    _field->AiPlayerAgentA->Active = false;
    _field->AiPlayerAgentB->Active = false;
}

void BattleManagerBase::OnBattle() {
    TrackEndConditions();
    using enum tarnhold::BattleResultState;
    // `Wait` and `NotDefined` let the fight go on, so the castles keep fighting through the grace
    // time. A victory that the mode doesn't want to end the battle also stays in this state.
    const bool isOver =
        BattleResultState == Victory ? VictoryEndsBattle() : BattleResultState == Defeat || BattleResultState == Draw;
    if (isOver) BattleState = BattleState::BeginBattleOver;
}

bool BattleManagerBase::HasLost(const Castle& castle) {
    return HasLostThrone(castle) || !castle.HasOffence();
}

void BattleManagerBase::TrackEndConditions() {
    // Any other value means that a result is pending or settled, so no second routine is started.
    // A mode that plays on after a victory needs `NotDefined` again before the next loss can be
    // noticed.
    if (BattleResultState != BattleResultState::NotDefined) return;
    const bool hasLostA = HasLost(*Castles[0]);
    const bool hasLostB = HasLost(*Castles[1]);
    // Two castles that fall in the same frame have both lost, whichever way each fell; two that can no longer hurt
    // each other can no more attack than two with nothing left to attack with.
    if ((hasLostA && hasLostB) || _stalemate.HasStalled(*Castles[0], *Castles[1]))
        StartRoutine(SetBattleResult(_graceTime, BattleResultState::Draw));
    else if (hasLostA)
        StartRoutine(SetBattleResult(_graceTime, BattleResultState::Defeat));
    else if (hasLostB)
        StartRoutine(SetBattleResult(_graceTime, BattleResultState::Victory));
}

// The type is written with its namespace because the member of the same name hides it inside the
// class.
Routine BattleManagerBase::SetBattleResult(float time, tarnhold::BattleResultState pending) {
    FadeBattleMusicOff();
    // Closes `TrackEndConditions` for the length of the grace time, which would otherwise start
    // another routine in the next frame.
    BattleResultState = BattleResultState::Wait;
    // Looks for a draw once per frame until the time is up. With a time of 0 the loop is skipped
    // and the pending result stands unchecked.
    for (float timer = 0; timer < time; timer += Time::Delta()) {
        if (GameIsDraw(pending)) {
            BattleResultState = BattleResultState::Draw;
            co_return;
        }
        co_await NextFrame();
    }
    BattleResultState = pending;
}

bool BattleManagerBase::GameIsDraw(tarnhold::BattleResultState pending) const {
    if (pending == BattleResultState::Draw) return true;
    const Castle& winner = CastleOf(pending == BattleResultState::Victory ? CastleID::CastleA : CastleID::CastleB);
    const Castle& loser = CastleOf(pending == BattleResultState::Victory ? CastleID::CastleB : CastleID::CastleA);
    // Say B has lost its last weapon but keeps its throne: if A also runs out of weapons within
    // the grace time, neither can finish the other and it is a draw. If B's throne has fallen, A
    // wins even without weapons, as long as its own throne stands.
    const bool isStalemate = !HasLostThrone(loser) && !loser.HasOffence() && !winner.HasOffence();
    return HasLostThrone(winner) || isStalemate;
}

void BattleManagerBase::FadeBattleMusicOff() {
    // The flag is never reset here, so later results of the same battle leave the music alone.
    if (!std::exchange(_battleMusicFaded, true)) AudioManager::Instance->PlayMusic(MusicType::None, MusicFadeOutTime);
}

void BattleManagerBase::BeginBattleOver() {
    BattleState = BattleState::BattleOver; // First, so that a failure below can never grant the rewards twice.
    BehaviourData::Current().HasBattledInThisSession = true;
    _field->ControlsCanvas->SetActive(false);
    _field->ResultScreen->Open();
    // Has to come before the outcome is shown, because the result screen reads the reward amounts
    // that are stored here.
    GiveRewards(BattleResultState);
    switch (BattleResultState) {
    case BattleResultState::Victory: OnBattleOverVictory(); break;
    case BattleResultState::Draw: OnBattleOverDraw(); break;
    case BattleResultState::Defeat: OnBattleOverDefeat(); break;
    case BattleResultState::NotDefined:
    // `OnBattle` moves on only with a settled result, so these cases need the state to have been
    // set some other way, such as through `ChangeBattleState`.
    case BattleResultState::Wait: throw std::logic_error("The battle is over without a result");
    }
    if (PlayerData::Current().InFirstTutorial()) StartRoutine(WaitForTutorial());
    SendBattleEndAnalytics();
}

void BattleManagerBase::GiveRewards(tarnhold::BattleResultState state) {
    ResourceManager& resources = *ResourceManager::Instance;
    // Chest points follow the stake and experience follows the power scores; both amounts are kept
    // for `DisplayBattleRewards`.
    _rewardChestPoints = ResourceManager::ChestPointsGainedFromBattle(state, _battlePointsInBattle);
    resources.GiveResource(ResourceType::ChestPoints, _rewardChestPoints, ResourceManager::RewardSource, BattleSource);
    _rewardExperience = ResourceManager::ExperienceGainedFromBattle(state, _powerScoreA, _powerScoreB);
    resources.GiveResource(ResourceType::Experience, _rewardExperience, ResourceManager::RewardSource, BattleSource);
}

// A skirmish gives nothing else that would save, and a restart must not bring back the streak as it was.
void BattleManagerBase::OnBattleOverVictory() {
    PlayerData& player = PlayerData::Current();
    ++player.WinStreak;
    // The record moves only when the streak passes it: with a record of 6, a seventh win in a row
    // makes it 7, while a third leaves it at 6.
    if (player.LongestWinStreak < player.WinStreak) ++player.LongestWinStreak;
    SaveLoadManager::Instance->Save();
    ShowResult(BattleResultState::Victory);
}

void BattleManagerBase::OnBattleOverDraw() {
    PlayerData::Current().WinStreak = 0;
    SaveLoadManager::Instance->Save();
    ShowResult(BattleResultState::Draw);
}

void BattleManagerBase::OnBattleOverDefeat() {
    PlayerData::Current().WinStreak = 0;
    SaveLoadManager::Instance->Save();
    ShowResult(BattleResultState::Defeat);
}

// Call it after the streak has been updated, since the summary reads `WinStreak` straight from the
// player's data.
void BattleManagerBase::ShowResult(tarnhold::BattleResultState state) {
    _field->ResultScreen->ShowOutcome(state);
    DisplayBattleRewards();
}

void BattleManagerBase::DisplayBattleRewards() {
    BattleResultScreen& screen = *_field->ResultScreen;
    screen.ShowSummary(Translate(LocalizationKey::BattleEndWinStreak, PlayerData::Current().WinStreak));
    screen.DisplayBattleRewards(_rewardChestPoints, _rewardExperience, _spiritPointsTaken);
}

Routine BattleManagerBase::WaitForTutorial() {
    OnTutorialResultShown();
    co_await NextFrame();
    OnTutorialResultSettled();
}

void BattleManagerBase::BattleOver() {
    _field->ResultScreen->Settle();
    // Lets the screen settle just once, and marks the point from which leaving a skirmish no
    // longer costs the streak.
    BattleState = BattleState::BattleOverExit;
}

} // namespace tarnhold
