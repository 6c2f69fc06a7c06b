/*
 * Gives the random list of audio clips a type and schema of its own.
 */
#pragma once

#include "engine/audio/AudioClip.h"
#include "game/framework/core/RandomObjectList.h"

namespace tarnhold {

class AudioClipList final : public RandomObjectList<AudioClip> {
public:
    static void Describe(Schema<AudioClipList>& schema);
};

} // namespace tarnhold
