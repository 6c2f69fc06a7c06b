#pragma once

#include "game/framework/audio/RandomAudioClip.h"
#include "game/framework/core/GenericComponentPool.h"

namespace tarnhold {

/// The sound objects of one kind.
class AudioPool final : public GenericComponentPool<RandomAudioClip> {
public:
    static void Describe(Schema<AudioPool>& schema);
};

} // namespace tarnhold
