#pragma once

#include "engine/scene/Component.h"

namespace tarnhold {

/// Plays the video on its object, and then loads the start scene.
class IntroVideoController final : public Component {
public:
    static void Describe(Schema<IntroVideoController>& schema);

private:
    void OnCreate() override;
};

} // namespace tarnhold
