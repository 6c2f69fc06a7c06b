#pragma once

#include "game/battle/BattleManagerBase.h"

namespace tarnhold {

struct DialogueLine;
enum class DialogueType : int;

/// The scripted battle that opens a new game: the player's grand castle cannot lose, and is then flattened by meteors.
class TutorialBattleManagerFirstTime final : public BattleManagerBase {
public:
    static void Describe(Schema<TutorialBattleManagerFirstTime>& schema);

    TutorialBattleManagerFirstTime() : BattleManagerBase(GameMode::TutorialBattle, BattleCombatType::Tutorial) {}

    /// Ends the whole first-time experience; for developers only.
    void SkipTutorial();
    /// Leaves for a skirmish.
    void RestartBattle();

private:
    enum class FirstTutorialState {
        LeftIslandComesIn,
        FirstDialogue,
        OpponentComesIn,
        SecondDialogue,
        BattleStart,
        ThirdDialogue,
        PlayerIsAnnihilated
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnPlayerDataChanged();

    void InitializeBattle() override;
    void Countdown() override;
    void TrackEndConditions() override;
    void BeginBattleOver() override;

    void CreateCastles();
    Routine LeftIslandAnimationTime(float time);
    Routine RightIslandAnimationTime(float time);
    Routine WaitForSecondDialogue(float time);
    Routine WaitAndReturnToKingdom(float time);
    void Say(DialogueType dialogue);
    /// Moves the script on when a dialogue has ended, which is told by a null line.
    void OnTutorialDialogueProgressing(const DialogueLine* line);

    const AiAgentProfile* _playerAIProfile = nullptr;
    Template _asteroidRain;
    Handle<SceneObject> _skipTutorialCanvas;

    FirstTutorialState _firstTutorialState = FirstTutorialState::LeftIslandComesIn;
};

} // namespace tarnhold
