#pragma once

#include "game/battle/BattleManagerBase.h"

namespace tarnhold {

/// The skirmish: the player aims and fires by hand, against a built-in castle that grows with the win streak.
class BattleManager final : public BattleManagerBase {
public:
    static void Describe(Schema<BattleManager>& schema);

    BattleManager() : BattleManagerBase(GameMode::Skirmish, BattleCombatType::Manual, GraceTime) {}

    void RestartBattle();

private:
    static constexpr float GraceTime = 5;

    void InitializeBattle() override;
    void CreateCastles();
};

} // namespace tarnhold
