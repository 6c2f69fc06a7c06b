#pragma once

#include "engine/Scene.h"
#include "game/battle/BattleCombatType.h"
#include "game/battle/BattleState.h"
#include "game/battle/GameMode.h"
#include "game/battle/StalemateWatch.h"
#include "game/framework/player/IslandTheme.h"
#include "game/framework/resources/BattleResultState.h"
#include "game/framework/state/GameState.h"
#include "game/framework/state/IStateManager.h"

#include <array>

namespace tarnhold {

class AiAgentProfile;
class Battlefield;
class Castle;
enum class CastleID : int;

/// Runs the battle of the loaded scene, from the islands' approach to the result screen, and owns the wind.
/// Each mode says where its castles come from, who drives them and what a result is worth.
class BattleManagerBase : public Component, public IStateManager {
public:
    static void Describe(Schema<BattleManagerBase>& schema);

    /// Empty outside a battle scene.
    static inline Handle<BattleManagerBase> Instance;
    /// Raised as the player leaves for the kingdom, outside the first tutorial, before the fade. The advertising may
    /// show an advertisement then; the return does not wait for it.
    static inline Event<> OnLeavingForKingdom;

    /// A battle of the first tutorial has shown its result: the tutorial takes away the way to another battle.
    static inline constinit Event<> OnTutorialResultShown;
    /// A frame later: the tutorial may lead the player back to the kingdom.
    static inline constinit Event<> OnTutorialResultSettled;

    /// A horizontal force within ±`WindScale`.
    float WindPower() const { return _windDirection * WindScale; }
    void ChangeBattleState(tarnhold::BattleState state) { BattleState = state; }
    void BackToKingdom();

    void BeginState() final;
    void RunState() final;
    void ExitState() final;

    tarnhold::BattleState BattleState = tarnhold::BattleState::Countdown;
    tarnhold::BattleResultState BattleResultState = tarnhold::BattleResultState::NotDefined;
    const GameMode Mode;
    /// The player's castle (A), then the opponent's (B).
    std::array<Handle<Castle>, 2> Castles;
    IslandTheme OpponentsIslandTheme = IslandTheme::Grass;
    float WindScale = 0;

    /// Where the touch driver's drag is measured from, in screen pixels, and the fire button that it starts on.
    Vec2 AimPosOrigin{0};
    Handle<SceneObject> FireButtonTransform;

protected:
    /// Seconds from setting sail to the crash.
    static constexpr float IslandApproachTime = 4.5f;
    static constexpr float StandardGraceTime = 3;
    /// What analytics are told a battle's resources came from.
    static constexpr const char* BattleSource = "Battle";

    /// `graceTime` is how long a castle that has lost may still force a draw.
    BattleManagerBase(GameMode mode, BattleCombatType combatType, float graceTime = StandardGraceTime);

    void OnCreate() override;

    Castle& CastleOf(CastleID side) const { return *Castles[static_cast<size_t>(side)]; }

    // Setting up.

    /// Makes the scenery and the castles and starts the countdown.
    virtual void InitializeBattle() = 0;
    /// Both islands, the backdrop and the clouds, in the player's theme and `OpponentsIslandTheme`.
    void InitializeEnvironment();
    /// A castle on that side's island, from castle JSON or from a copy of the player's blueprint.
    Castle& CreateCastle(CastleID side, const std::string& json);
    Castle& CreateCastleFromBlueprint(CastleID side);
    /// Gives that side's castle to its computer player. Both castles must exist.
    void DriveByComputer(CastleID side, const AiAgentProfile& profile);
    void DriveByTouch();
    /// Turns castle B to face castle A; they change islands when castle A faces left.
    void FlipAndPositionCastles();
    void MakePlayerWeaponsIndestructible();
    void StorePowerScores();
    /// Takes the stake in spirit points.
    void SetBattlePointsToBattle();

    // The countdown and the fight.

    virtual void Countdown() {}
    /// The islands sail in and crash; the fight starts once that is over and the mode is ready.
    Routine CountdownOverTimer(float time);
    virtual bool IsReadyToFight() const { return true; }
    /// Sets the castles loose and starts the computer players.
    void CountdownExit();
    void StopComputerPlayers();
    /// Starts `SetBattleResult` for the castle that has lost, or a draw for two at once, unless a result is under way.
    virtual void TrackEndConditions();
    static bool HasLost(const Castle& castle);

    // The result.

    /// Waits out the grace time and leaves the outcome in `BattleResultState`.
    virtual Routine SetBattleResult(float time, tarnhold::BattleResultState pending);
    /// Whether a settled victory opens the result screen; a mode that says no carries on by itself.
    virtual bool VictoryEndsBattle() const { return true; }
    virtual void BeginBattleOver();
    virtual void GiveRewards(tarnhold::BattleResultState state);
    /// Count the win streak and show the outcome.
    virtual void OnBattleOverVictory();
    virtual void OnBattleOverDraw();
    virtual void OnBattleOverDefeat();
    /// What the battle brought, on the result screen.
    virtual void DisplayBattleRewards();
    virtual void SendBattleEndAnalytics() {}

    const BattleCombatType _battleCombatType;
    /// The scene's castle spawn points and computer players are held here, on the field that every mode shares.
    Handle<Battlefield> _field;

    /// Seconds since the scene was loaded.
    float _battleTime = 0;
    int _powerScoreA = 0;
    int _powerScoreB = 0;

private:
    void OnUpdate() final;

    Castle& SpawnCastle(CastleID side);
    Routine ChangeWind();
    void OnBattle();
    bool GameIsDraw(tarnhold::BattleResultState pending) const;
    void FadeBattleMusicOff();
    /// Tells the first tutorial that the result shows, and a frame later that it may lead on.
    Routine WaitForTutorial();
    void BattleOver();
    void ShowResult(tarnhold::BattleResultState state);

    const float _graceTime;
    StalemateWatch _stalemate;
    bool _initialized = false;
    bool _battleMusicFaded = false;
    /// The castles whose rooms have been joined. One that survives a gauntlet round keeps the joints that it has left.
    std::array<Handle<Castle>, 2> _connectedCastles;

    /// -1..1.
    float _windDirection = 0;

    /// The stake, which the chest points go by; a player with no spirit left still plays for the minimum.
    int _battlePointsInBattle = 0;
    /// What the stake really took, which the result screen shows.
    int _spiritPointsTaken = 0;
    int _rewardChestPoints = 0;
    int _rewardExperience = 0;
};

} // namespace tarnhold
