/*
 * Registers the fragment's kind and the amount held with its schema.
 */
#include "game/framework/player/QuestFragmentPossession.h"

namespace tarnhold {

DESCRIBE(QuestFragmentPossession) {
    FIELDS(FragmentType, Amount);
}

} // namespace tarnhold
