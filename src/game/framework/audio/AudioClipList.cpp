/*
 * Describes the list through its base alone, adding no fields.
 */
#include "game/framework/audio/AudioClipList.h"

namespace tarnhold {

DESCRIBE(AudioClipList) {
    schema.Base<RandomObjectList<AudioClip>>();
}

} // namespace tarnhold
