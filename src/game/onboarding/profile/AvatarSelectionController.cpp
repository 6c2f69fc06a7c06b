/*
 * Lets the player pick among the owned avatars by an index into the OwnedAvatars list. A changed
 * choice is written straight to the player's data, and the picture, name and background come from
 * the avatar's data record.
 */
#include "game/onboarding/profile/AvatarSelectionController.h"

#include "engine/ui/Image.h"
#include "game/framework/player/PlayerData.h"
#include "game/kingdom/AvatarData.h"
#include "game/kingdom/KingdomDataStore.h"

namespace tarnhold {

DESCRIBE(AvatarSelectionController) {
    schema.Base<OwnedItemPicker>();
    FIELDS(_background);
}

// The index must lie within the owned list.
AvatarType AvatarSelectionController::Selected() const {
    return PlayerData::Current().OwnedAvatars.at(static_cast<size_t>(_selectedIndex));
}

void AvatarSelectionController::OnValueChanged() {
    PlayerData::Current().CurrentAvatarType = Selected();
}

int AvatarSelectionController::GetMaxLength() const {
    return static_cast<int>(PlayerData::Current().OwnedAvatars.size());
}

// Gives the position in the owned list, or the list's size when the current avatar is not in it.
int AvatarSelectionController::FindCurrent() const {
    const auto& owned = PlayerData::Current().OwnedAvatars;
    return static_cast<int>(std::ranges::find(owned, PlayerData::Current().CurrentAvatarType) - owned.begin());
}

void AvatarSelectionController::ShowSelected() {
    const AvatarData& avatar = KingdomDataStore::AvatarDataByType(Selected());
    Show(avatar.AvatarImageUI, avatar.AvatarNameLocalizationKey);
    _background->Sprite = avatar.AvatarImageBG;
}

} // namespace tarnhold
