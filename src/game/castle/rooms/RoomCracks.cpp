/*
 * Turns the share of hit points that the room has lost into one of the crack sprites, in each late
 * update.
 */
#include "game/castle/rooms/RoomCracks.h"

#include "engine/render/SpriteRenderer.h"
#include "game/castle/items/RoomBlockItemData.h"
#include "game/castle/rooms/CastleRoomBase.h"

namespace tarnhold {

DESCRIBE(RoomCracks) {
    FIELDS(_stages);
}

void RoomCracks::OnCreate() {
    _room = Object().GetInParents<CastleRoomBase>();
    _picture = &Object().Require<SpriteRenderer>();
}

void RoomCracks::OnLateUpdate() {
    const float lost = Clamp01(1 - _room->RoomHP / _room->ItemData().HitPoints);
    const int count = static_cast<int>(_stages.size());
    // With three stages, half the hit points lost gives 0.5 * 4, stage 2; all lost gives 4, capped
    // at 3.
    const int stage = std::min(FloorToInt(lost * static_cast<float>(count + 1)), count);
    _picture->Sprite = stage > 0 ? _stages[static_cast<size_t>(stage - 1)] : Sprite();
}

} // namespace tarnhold
