/*
 * Draws a random avatar from the enum's values after taking out the one passed in.
 */
#include "game/framework/player/AvatarType.h"

#include "core/Random.h"

namespace tarnhold {

AvatarType StrangerAvatar(AvatarType own, Random& random) {
    std::vector<AvatarType> others = EnumValues<AvatarType>();
    std::erase(others, own);
    return random.Pick(others);
}

} // namespace tarnhold
