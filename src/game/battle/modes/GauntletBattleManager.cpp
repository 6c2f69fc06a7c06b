/*
 * Runs a chain of fights in which the player's castle carries its state from round to round while
 * a new enemy replaces each beaten one. SetBattleResult clears the field after a fight, and on a
 * victory StartNextBattle counts the round and either brings the next castle or shows the
 * completion screen. A defeat or a draw shows the result screen, from which RewardedAdContinue can
 * rebuild both castles while retries are left. _roundsWon links these steps as score, gem count
 * and index of the next enemy.
 */
#include "game/battle/modes/GauntletBattleManager.h"

#include "engine/render/ParticleSystem.h"
#include "engine/ui/Label.h"
#include "game/battle/Battlefield.h"
#include "game/battle/ai/AiAgentProfile.h"
#include "game/battle/projectiles/Projectile.h"
#include "game/battle/screens/BattleResultScreen.h"
#include "game/battle/spells/ArcaneBubble.h"
#include "game/battle/spells/BlackHole.h"
#include "game/battle/troops/BaseTrooper.h"
#include "game/battle/troops/Garrison.h"
#include "game/castle/Castle.h"
#include "game/castle/CastleTextAssets.h"
#include "game/castle/rooms/CastleRoomBase.h"
#include "game/framework/player/PlayerManager.h"
#include "game/framework/resources/ResourceManager.h"
#include "game/framework/text/TranslationService.h"
#include "game/online/analytics/AnalyticsManager.h"
#include "game/online/features/FeatureManager.h"

namespace tarnhold {
namespace {

constexpr float RoundWonBannerTime = 3;
constexpr float PreparationTime = 2.5f;
constexpr const char* GauntletSource = "HalloweenGauntlet";
/// What analytics are told a run's reward is: the kind that the rewards call the gems.
constexpr const char* GauntletRewardType = "Gems";

/// The rooms left the castle's object when the fight began.
void Demolish(Castle& castle) {
    for (CastleRoomBase* room : castle.Rooms)
        if (room) room->Object().Destroy();
    castle.Object().Destroy();
}

/// Arrows that are stuck in something stay.
void RemoveProjectiles(Castle& castle) {
    for (const Projectile::FlyingList list :
         {&Castle::FlyingBallistaProjectiles, &Castle::FlyingCannonProjectiles, &Castle::FlyingCatapultProjectiles,
          &Castle::FlyingStarCallerProjectiles, &Castle::FlyingTrebuchetProjectiles}) {
        // The exchange empties the castle's own list before the shots are destroyed, so it keeps
        // no pointer to any of them. A shot that has a parent is stuck in something and is left
        // alone.
        for (Projectile* shot : std::exchange(castle.*list, {}))
            if (shot && shot->Object().IsActive() && !shot->Object().Parent()) shot->Object().Destroy();
    }
}

void RecallTroops(Castle& castle) {
    for (BaseTrooper* trooper : castle.AttackingTrooper) {
        if (!trooper || !trooper->Object().IsActive()) continue;
        // A trooper still active goes back into its garrison's count before its object is
        // destroyed, so it can be sent out again next round. A destroyed garrison gets none back.
        if (Garrison* home = trooper->SpawnerGarrison; home && !home->Destroyed) ++home->TroopsLeft;
        trooper->Object().Destroy();
    }
}

} // namespace

DESCRIBE(GauntletBattleManager) {
    schema.Base<BattleManagerBase>();
    FIELDS(_playerAIProfile, _enemyAIProfile, _roundWonCanvas, _castlesDefeated, _castleDestructionParticles,
           _continueByWatchingAdButton, _completionNote);
}

void GauntletBattleManager::OnCreate() {
    BattleManagerBase::OnCreate();
    // Both values are read once, so the reward rule and the number of continues are fixed for the
    // whole run.
    _rewardableGame = PlayerManager::Instance->GauntletModeRewarded;
    _adRetrysLeft = FeatureManager::Instance->GetGauntletContinueCount();
}

void GauntletBattleManager::InitializeBattle() {
    InitializeEnvironment();
    CreateCastles(true);
    AnalyticsManager::SendAnalyticsGauntletStart(Castles[0]->GetPowerScore(), _rewardableGame);
    StartRoutine(CountdownOverTimer(IslandApproachTime));
}

void GauntletBattleManager::CreateCastles(bool reloadPlayerCastle) {
    if (reloadPlayerCastle) {
        // The null checks on both castles serve the first call, when there may be nothing to
        // demolish yet.
        if (Castles[0]) Demolish(*Castles[0]);
        CreateCastleFromBlueprint(CastleID::CastleA);
    }
    if (Castles[1]) {
        // The effect must take its position from the old castle before that castle is demolished.
        _castleDestructionParticles->Object().SetPosition(Castles[1]->Object().Position());
        _castleDestructionParticles->Play();
        Demolish(*Castles[1]);
    }
    // The rounds won serve as the index: after three wins the castle at index 3 comes next. A
    // defeat leaves the count alone, so a continued run meets the same castle again.
    CreateCastle(CastleID::CastleB, CastleTextAssets::Reference().GetGauntletCastle(_roundsWon).Text);
    // SetBattleResult stopped the computer players, so the player's castle is given its driver
    // again even when it was kept.
    DriveByComputer(CastleID::CastleA, *_playerAIProfile);
    DriveByComputer(CastleID::CastleB, *_enemyAIProfile);
    FlipAndPositionCastles();
}

Routine GauntletBattleManager::SetBattleResult(float time, tarnhold::BattleResultState pending) {
    _preparation.Stop(); // A castle that comes out of a round unarmed loses during the pause, with no fight to start.
    StopComputerPlayers();
    co_await BattleManagerBase::SetBattleResult(time, pending);
    RemoveActiveTroopsAndProjectiles();
    if (BattleResultState == BattleResultState::Victory) co_await StartNextBattle();
}

void GauntletBattleManager::RemoveActiveTroopsAndProjectiles() {
    for (Castle* castle : Castles) {
        RemoveProjectiles(*castle);
        RecallTroops(*castle);
    }
    // RecallTroops destroys troopers but leaves the list as it is. Only the player's list needs
    // clearing, since CreateCastles replaces the enemy castle before any further fight.
    Castles[0]->AttackingTrooper.clear();
    // The player's castle may go on to the next round, so its spells are reset here. The garrison
    // display is refreshed after RecallTroops because that changed TroopsLeft.
    for (InteriorBase* interior : Castles[0]->Interiors) {
        if (auto* shield = dynamic_cast<ArcaneBubble*>(interior)) shield->ResetInterior();
        if (auto* blackHole = dynamic_cast<BlackHole*>(interior)) blackHole->ResetInterior();
        if (auto* garrison = dynamic_cast<Garrison*>(interior)) garrison->UpdateStatusDisplay();
    }
}

Routine GauntletBattleManager::StartNextBattle() {
    // The count goes up first, because the banner, the analytics and the choice of the next castle
    // all use the new value.
    ++_roundsWon;
    _castlesDefeated->Text = RoundsWonText();
    if (_rewardableGame) {
        // One unit is granted per round, which is why DisplayBattleRewards can show _roundsWon as
        // the gems earned.
        ResourceManager::Instance->AddHardCurrency(1, ResourceManager::RewardSource, GauntletSource);
        _castlesDefeated->Text += "\n+1  <sprite=31>";
    }
    _roundWonCanvas->SetActive(true);
    AnalyticsManager::SendAnalyticsGauntletWin(_roundsWon);
    co_await Seconds(RoundWonBannerTime);
    _roundWonCanvas->SetActive(false);

    // With ten castles the indices run from 0 to 9, so the tenth win makes the count 10 and leads
    // to the completion screen.
    if (_roundsWon < std::ssize(CastleTextAssets::Reference().GauntletCastles))
        RestartGauntletBattle(false);
    else
        ShowCompletion();
}

void GauntletBattleManager::RestartGauntletBattle(bool reloadPlayerCastle) {
    BattleResultState = BattleResultState::NotDefined;
    _field->ResultScreen->Close();
    // The end of the lost fight took the cards and the way out away; a continued fight needs them again.
    _field->ControlsCanvas->SetActive(true);
    CreateCastles(reloadPlayerCastle);
    // The handle is kept so that SetBattleResult can stop the pause and RewardedAdContinue can
    // tell that it is still running.
    _preparation = StartRoutine(PrepareCastles(PreparationTime));
}

Routine GauntletBattleManager::PrepareCastles(float time) {
    co_await Seconds(time);
    CountdownExit();
}

void GauntletBattleManager::RewardedAdContinue() {
    // The call is refused without retries, before the lost fight is fully over, and during the
    // pause before a fight, so a repeated call cannot spend a second retry on the same defeat.
    if (_adRetrysLeft <= 0 || BattleState != BattleState::BattleOverExit || _preparation.IsRunning()) return;
    --_adRetrysLeft;
    RestartGauntletBattle(true);
}

void GauntletBattleManager::OnBattleOverDefeat() {
    _continueByWatchingAdButton->SetActive(_adRetrysLeft > 0);
    _field->ResultScreen->ShowOutcome(BattleResultState::Defeat);
    DisplayBattleRewards();
    AnalyticsManager::SendAnalyticsGauntletEnd(_roundsWon, GauntletRewardType, _roundsWon);
}

void GauntletBattleManager::DisplayBattleRewards() {
    const std::string gems =
        fmt::format("{}\n{} <sprite=31>\n", Translate(LocalizationKey::BattleEndRewardText), _roundsWon);
    // Nothing is granted here; StartNextBattle has already paid the gems round by round.
    _field->ResultScreen->ShowSummary((_rewardableGame ? gems : "") + RoundsWonText());
}

void GauntletBattleManager::ShowCompletion() {
    _field->ControlsCanvas->SetActive(false);
    _continueByWatchingAdButton->SetActive(false);
    _completionNote->SetActive(true);
    _field->ResultScreen->Open();
    _field->ResultScreen->ShowOutcome(BattleResultState::Victory);
    _field->ResultScreen->ShowSummary("");
}

std::string GauntletBattleManager::RoundsWonText() const {
    return fmt::format("{} {}", Translate(LocalizationKey::GauntletModeRoundsWon), _roundsWon);
}

} // namespace tarnhold
