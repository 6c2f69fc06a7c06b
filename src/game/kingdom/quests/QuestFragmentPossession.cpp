/*
 * Lists the two fields that describe one owned fragment count.
 */
#include "game/kingdom/quests/QuestFragmentPossession.h"

namespace tarnhold {

DESCRIBE(QuestFragmentPossession) {
    FIELDS(FragmentType, Amount);
}

} // namespace tarnhold
