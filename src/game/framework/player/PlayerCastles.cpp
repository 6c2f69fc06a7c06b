/*
 * Rebuilds the blueprint list with a separately allocated castle per slot, so that editing one
 * leaves the others alone.
 */
#include "game/framework/player/PlayerCastles.h"

#include "rules/CastleData.h"

namespace tarnhold {

DESCRIBE(PlayerCastles) {
    FIELDS(PlayerCastlesData, CastleSaveSlotQuantity);
}

void PlayerCastles::Clear() {
    PlayerCastlesData.clear();
    for (int slot = 0; slot < CastleSaveSlotQuantity; ++slot)
        PlayerCastlesData.push_back(std::make_shared<CastleData>());
}

} // namespace tarnhold
