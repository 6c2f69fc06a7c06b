/*
 * Lists an avatar's fields in its schema; the asset has no behaviour of its own.
 */
#include "game/kingdom/AvatarData.h"

namespace tarnhold {

DESCRIBE(AvatarData) {
    FIELDS(IAPProduct, AvatarType, AvatarImageUI, AvatarImageBG, Figure, AvatarNameLocalizationKey);
}

} // namespace tarnhold
