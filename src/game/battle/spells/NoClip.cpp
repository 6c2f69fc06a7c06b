/*
 * When its room is set up, makes that room a phantom, with the alpha that the item data holds for
 * this tier.
 */
#include "game/battle/spells/NoClip.h"

#include "game/castle/items/ItemDataStore.h"
#include "game/castle/items/SpellItemData.h"
#include "game/castle/rooms/CastleRoom.h"

namespace tarnhold {

DESCRIBE(NoClip) {
    schema.Base<InteriorBase>();
}

void NoClip::Initialize(tarnhold::CastleRoom& room) {
    InteriorBase::Initialize(room);
    room.SetPhantom(ItemDataStore::Reference().InteriorData<NoClipItemData>(RoomInterior::NoClip, Tier)->SetRoomAlpha);
}

} // namespace tarnhold
