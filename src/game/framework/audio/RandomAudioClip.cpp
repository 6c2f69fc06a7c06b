/*
 * Runs one activation of a pooled sound, from a random clip to switching itself off.
 */
#include "game/framework/audio/RandomAudioClip.h"

#include "core/Random.h"

namespace tarnhold {

DESCRIBE(RandomAudioClip) {
    schema.Needs<AudioSource>();
    FIELDS(Clips);
}

void RandomAudioClip::OnCreate() {
    _source = &Object().Require<AudioSource>();
}

void RandomAudioClip::OnUpdate() {
    if (Clips.empty() || _source->IsPlaying()) return;
    // The first idle update gets false and starts a clip; the next idle one, once that clip has
    // ended, gets true and deactivates the object, which frees it for its pool.
    if (std::exchange(_played, true)) return Object().SetActive(false);
    _source->Clip = Random::Decoration().Pick(Clips);
    _source->Play();
}

} // namespace tarnhold
