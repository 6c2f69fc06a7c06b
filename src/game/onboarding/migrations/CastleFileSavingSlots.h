#pragma once

#include "engine/scene/Asset.h"

namespace tarnhold {

/// The names under which developers save blueprints as castle files.
class CastleFileSavingSlots final : public Asset {
public:
    static void Describe(Schema<CastleFileSavingSlots>& schema);

    std::vector<std::string> CastleBlueprints;
};

} // namespace tarnhold
