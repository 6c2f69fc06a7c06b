#pragma once

#include "core/Json.h"
#include "game/battle/ai/AiAgentProfile.h"
#include "game/battle/drivers/AIPlayerAgentBeta.h"
#include "game/battle/modes/DebugBattleManager.h"
#include "game/castle/Castle.h"
#include "game/castle/CastleSketch.h"
#include "game/castle/interiors/ThroneRoom.h"
#include "game/castle/rooms/CastleRoom.h"
#include "game/framework/state/StateManager.h"
#include "support/GameTest.h"

namespace tarnhold {

/// A real battle between two sketched castles, without wind, in which nothing happens until the test says so.
class SiegeFixture : public GameTest {
protected:
    void SetUp() override { StartGame(); }

    /// Runs to the end of the countdown. Both computer players are faultless, but idle.
    void Stage(const CastleData& a, const CastleData& b) {
        StateManager::Instance->Enter(GameState::Starting);
        StateManager::Instance->THLoadScene(SceneOf(NextGameState::ToDebugBattle));
        Game().Step();
        auto& battle = dynamic_cast<DebugBattleManager&>(*BattleManagerBase::Instance);
        battle.WindScale = 0;
        battle.StageDuel(ToJson(a), ToJson(b));
        StateManager::Instance->Enter(GameState::BeginBattle);
        RunUntil([&] { return battle.BattleState == BattleState::OnBattle; });

        for (const int side : {0, 1}) {
            AgentOf(side).AssignProfile(_profile);
            AgentOf(side).Active = false;
        }
    }

    static Castle& CastleOf(int side) { return *BattleManagerBase::Instance->Castles.at(side); }
    static float ThroneHP(int side) { return CastleOf(side).ThroneRoom->CastleRoom->RoomHP; }
    static AIPlayerAgentBeta& AgentOf(int side) {
        return World::Find(side == 0 ? "ComputerPlayerA" : "ComputerPlayerB")->Require<AIPlayerAgentBeta>();
    }

    AiAgentProfile _profile;
};

} // namespace tarnhold
