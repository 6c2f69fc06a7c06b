/*
 * Registers the notes, which MigrationHandler looks up by step code.
 */
#include "game/onboarding/migrations/PatchNotes.h"

namespace tarnhold {

DESCRIBE(PatchNotes) {
    FIELDS(Notes);
}

} // namespace tarnhold
