/*
 * Registers the quest, its status and its stage with the schema.
 */
#include "game/framework/player/QuestProgression.h"

namespace tarnhold {

DESCRIBE(QuestProgression) {
    FIELDS(QuestIdentifier, QuestStatus, CurrentStageIndex);
}

} // namespace tarnhold
