/*
 * Watches the avatar of the throne room's castle and replaces the figure when it changes.
 */
#include "game/onboarding/profile/Ruler.h"

#include "game/castle/Castle.h"
#include "game/castle/interiors/ThroneRoom.h"
#include "game/kingdom/AvatarData.h"
#include "game/kingdom/KingdomDataStore.h"

namespace tarnhold {

DESCRIBE(Ruler) {
    FIELDS(Throne);
}

AvatarType Ruler::CurrentAvatar() const {
    return Throne->Castle->ActiveAvatar;
}

void Ruler::OnUpdate() {
    // The previous avatar starts unset, so the first update with a castle creates a figure.
    // `CurrentAvatar` needs the castle, hence the order.
    if (Throne->Castle && _previousAvatar != CurrentAvatar()) UpdateAvatarCharacter();
}

void Ruler::UpdateAvatarCharacter() {
    if (_currentRulerObject) _currentRulerObject->Destroy();
    _previousAvatar = CurrentAvatar();
    _currentRulerObject = KingdomDataStore::AvatarDataByType(CurrentAvatar()).Figure.Instantiate(&Object());
}

} // namespace tarnhold
