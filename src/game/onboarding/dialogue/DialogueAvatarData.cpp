/*
 * Lists the speaker asset's fields for the schema, without further logic.
 */
#include "game/onboarding/dialogue/DialogueAvatarData.h"

namespace tarnhold {

DESCRIBE(DialogueAvatarData) {
    FIELDS(AvatarType, Image, NameLocalizationKey);
}

} // namespace tarnhold
