#pragma once

#include <string>

namespace tarnhold {

struct BattleQuestStage;
struct MultistageBattleQuestData;

/// The stage of a quest that a quest battle fights, as the quests describe it to the battle.
struct PvEStage {
    const MultistageBattleQuestData* Quest = nullptr;
    /// Null when the quest has no stage left to fight.
    const BattleQuestStage* Stage = nullptr;
    /// Castle JSON.
    std::string OpponentCastle{};
    /// A won fight ends with a dialogue before the result screen.
    bool HasEndDialogue = false;
    /// Winning it wins the quest's last stage.
    bool IsLastStage = false;
};

} // namespace tarnhold
