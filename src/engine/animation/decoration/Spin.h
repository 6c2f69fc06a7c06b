#pragma once

#include "engine/scene/SceneObject.h"

namespace tarnhold {

/// Turns its object steadily.
class Spin final : public Component {
public:
    static void Describe(Schema<Spin>& schema);

    float DegreesPerSecond = 90;

private:
    void OnUpdate() override;
};

} // namespace tarnhold
