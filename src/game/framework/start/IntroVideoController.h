#pragma once

#include "engine/scene/Component.h"

namespace tarnhold {

class VideoPlayer;

/// Plays the video on its object, and then loads the start scene.
class IntroVideoController final : public Component {
public:
    static void Describe(Schema<IntroVideoController>& schema);

private:
    void OnCreate() override;

    Handle<VideoPlayer> _player;
};

} // namespace tarnhold
