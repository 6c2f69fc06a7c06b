/*
 * Starts another randomly drawn clip whenever the enabled source has stopped playing.
 */
#include "game/framework/audio/RandomMusic.h"

#include "game/framework/audio/AudioClipList.h"

namespace tarnhold {

DESCRIBE(RandomMusic) {
    schema.Needs<AudioSource>();
    FIELDS(Clips);
}

void RandomMusic::OnCreate() {
    _source = &Object().Require<AudioSource>();
}

void RandomMusic::OnUpdate() {
    // This runs on every update, so a clip still playing must not be replaced, and a disabled
    // source must not be started.
    if (Clips->Count() == 0 || !_source->IsEnabled() || _source->IsPlaying()) return;
    _source->Clip = Clips->GetRandom();
    _source->Play();
}

} // namespace tarnhold
