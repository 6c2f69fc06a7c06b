/*
 * Registers the fields of a script and its lines, which `DialogueManager` plays in order.
 */
#include "game/onboarding/dialogue/DialogueConfiguration.h"

namespace tarnhold {

DESCRIBE(DialogueLine) {
    FIELDS(CharacterAvatar, CharacterPosition, DialoguePosition, HideOther, LineKey, ActivateThis);
}

DESCRIBE(DialogueConfiguration) {
    FIELDS(DialogueType, DialogueLines);
}

} // namespace tarnhold
