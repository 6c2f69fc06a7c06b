#pragma once

#include "engine/audio/AudioSource.h"

namespace tarnhold {

/// A pooled sound: once active it plays one of its clips, and then deactivates its object.
class RandomAudioClip final : public Component {
public:
    static void Describe(Schema<RandomAudioClip>& schema);

    std::vector<AudioClip> Clips;

private:
    void OnCreate() override;
    void OnEnable() override { _played = false; }
    void OnUpdate() override;

    Handle<AudioSource> _source;
    bool _played = false;
};

} // namespace tarnhold
