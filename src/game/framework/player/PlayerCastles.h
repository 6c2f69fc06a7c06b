#pragma once

#include "core/Schema.h"

namespace tarnhold {

struct CastleData;

/// The saved castle blueprints.
struct PlayerCastles {
    static void Describe(Schema<PlayerCastles>& schema);

    PlayerCastles() { Clear(); }

    /// Fills every slot with a new, empty castle.
    void Clear();

    /// By slot number.
    std::vector<std::shared_ptr<CastleData>> PlayerCastlesData;
    int CastleSaveSlotQuantity = 10;
};

} // namespace tarnhold
