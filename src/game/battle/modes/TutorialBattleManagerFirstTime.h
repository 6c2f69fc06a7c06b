#pragma once

#include "game/battle/BattleManagerBase.h"

namespace tarnhold {

/// The scripted battle that opens a new game: the player's grand castle cannot lose, and is then flattened by meteors.
class TutorialBattleManagerFirstTime final : public BattleManagerBase {
public:
    static void Describe(Schema<TutorialBattleManagerFirstTime>& schema);

    TutorialBattleManagerFirstTime() : BattleManagerBase(GameMode::TutorialBattle, BattleCombatType::Tutorial) {}

    /// Ends the whole first-time experience; for developers only.
    void SkipTutorial();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnPlayerDataChanged();

    void InitializeBattle() override;
    void Countdown() override;
    void TrackEndConditions() override;
    void BeginBattleOver() override;

    void CreateCastles();
    Routine Opening();
    Routine Revenge();

    const AiAgentProfile* _playerAIProfile = nullptr;
    Template _asteroidRain;
    Handle<SceneObject> _skipTutorialCanvas;

    bool _hasOpened = false;
};

} // namespace tarnhold
