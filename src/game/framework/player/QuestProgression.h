#pragma once

#include "core/Schema.h"
#include "game/framework/player/QuestIdentifier.h"

namespace tarnhold {

/// `Undefined` is a quest that the player may not see yet. Saves hold only the last two.
NAMED_ENUM(QuestStatus, Undefined, NotStarted, Started, Completed);

/// How far one quest has come. It is saved with the player from the quest's first start on.
struct QuestProgression {
    static void Describe(Schema<QuestProgression>& schema);

    tarnhold::QuestIdentifier QuestIdentifier{};
    tarnhold::QuestStatus QuestStatus{};
    /// The next stage to win, from 0.
    int CurrentStageIndex = 0;
};

} // namespace tarnhold
