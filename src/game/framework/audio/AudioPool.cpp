/*
 * Describes the sound pool to data entirely through its generic base.
 */
#include "game/framework/audio/AudioPool.h"

namespace tarnhold {

DESCRIBE(AudioPool) {
    schema.Base<GenericComponentPool<RandomAudioClip>>();
}

} // namespace tarnhold
