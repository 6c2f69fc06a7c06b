#pragma once

#include "core/Schema.h"

namespace tarnhold {

/// The resources section as it was up to version 0.3.50, before gems moved to the backend.
struct PlayerResourceData_Old {
    static void Describe(Schema<PlayerResourceData_Old>& schema) {
        FIELDS(SpiritPoints, ChestPoints, Experience, Gems, Gold);
    }

    int SpiritPoints = 0;
    int ChestPoints = 0;
    int Experience = 0;
    int Gems = 0;
    int Gold = 0;
};

} // namespace tarnhold
