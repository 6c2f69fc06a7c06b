#pragma once

#include "engine/scene/Component.h"

namespace tarnhold {

/// Keeps the camera on its object at `Width` : `Height`, with bars on the sides that are left over.
class ForceCameraAspectRatio final : public Component {
public:
    static void Describe(Schema<ForceCameraAspectRatio>& schema);

    float Width = 16;
    float Height = 9;

private:
    void OnUpdate() override;
};

} // namespace tarnhold
