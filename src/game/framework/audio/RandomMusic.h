#pragma once

#include "engine/audio/AudioSource.h"

namespace tarnhold {

class AudioClipList;

/// Plays random clips one after another for as long as its source is enabled.
class RandomMusic final : public Component {
public:
    static void Describe(Schema<RandomMusic>& schema);

    const AudioClipList* Clips = nullptr;

private:
    void OnCreate() override;
    void OnUpdate() override;

    Handle<AudioSource> _source;
};

} // namespace tarnhold
