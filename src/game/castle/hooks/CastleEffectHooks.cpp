// What the shared effects ask of the castle.

#include "game/castle/rooms/CastleRoomBase.h"
#include "game/framework/effects/ParticleAndSoundTool.h"

namespace tarnhold {
namespace {

BlockMaterial MaterialOfRoom(const SceneObject& object) {
    const auto* room = object.Get<CastleRoomBase>();
    return room && room->RoomData ? room->RoomData->BlockMaterial : BlockMaterial::None;
}

[[maybe_unused]] const bool Registered = (ParticleAndSoundTool::MaterialOf.Answer(&MaterialOfRoom), true);

} // namespace
} // namespace tarnhold
