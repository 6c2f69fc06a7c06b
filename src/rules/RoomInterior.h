#pragma once

#include "core/Enum.h"

namespace tarnhold {

/// What is inside a room block.
NAMED_ENUM(RoomInterior, Empty, KingsRoom, Footmen, ArcaneShield, NoClip, BlackHole, StarCaller, Pikemen, Archers,
           ArcaneElement, FireElement, ElectricElement);

/// The interior's kinds.
namespace RoomInteriorExtensions {

constexpr bool IsGarrison(RoomInterior interior) {
    return interior == RoomInterior::Footmen || interior == RoomInterior::Pikemen || interior == RoomInterior::Archers;
}

constexpr bool IsElement(RoomInterior interior) {
    return interior >= RoomInterior::ArcaneElement && interior <= RoomInterior::ElectricElement;
}

/// Whether the builder marks the room, because it has orders to give.
constexpr bool IsSelectableInCastleBuild(RoomInterior interior) {
    return IsGarrison(interior);
}

} // namespace RoomInteriorExtensions

} // namespace tarnhold
