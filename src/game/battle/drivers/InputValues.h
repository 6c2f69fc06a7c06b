#pragma once

#include "engine/scene/Asset.h"

namespace tarnhold {

/// The measures of shooting by hand.
class InputValues final : public Asset {
public:
    static void Describe(Schema<InputValues>& schema);

    /// The pull, in screen pixels, that gives full power. The input manager fits it to the screen.
    float MaxDragDistance = 240;
};

} // namespace tarnhold
