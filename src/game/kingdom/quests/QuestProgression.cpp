/*
 * Lists the fields that describe one quest's progress.
 */
#include "game/kingdom/quests/QuestProgression.h"

namespace tarnhold {

DESCRIBE(QuestProgression) {
    FIELDS(QuestIdentifier, QuestStatus, CurrentStageIndex);
}

} // namespace tarnhold
