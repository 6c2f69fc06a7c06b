#include "game/framework/audio/RandomMusic.h"

#include "engine/core/Random.h"

namespace tarnhold {

DESCRIBE(RandomMusic) {
    schema.Needs<AudioSource>();
    FIELDS(Clips);
}

void RandomMusic::OnCreate() {
    _source = &Object().Require<AudioSource>();
}

void RandomMusic::OnUpdate() {
    if (Clips.empty() || !_source->IsEnabled() || _source->IsPlaying()) return;
    _source->Clip = Random::Decoration().Pick(Clips);
    _source->Play();
}

} // namespace tarnhold
