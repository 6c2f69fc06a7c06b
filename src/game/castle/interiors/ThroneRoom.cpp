#include "game/castle/interiors/ThroneRoom.h"

#include "game/castle/rooms/CastleRoom.h"
#include "game/framework/effects/ParticleAndSoundTool.h"

namespace tarnhold {
namespace {

/// Troops drain the room in every frame, which is heard as a battering at this pace.
constexpr float SecondsBetweenHitSounds = 0.55f;

} // namespace

DESCRIBE(ThroneRoom) {
    schema.Base<InteriorBase>();
    FIELDS(SpawnPoint);
}

void ThroneRoom::OnUpdate() {
    if (!_inBattleState || !CastleRoom) return;
    const bool wasHit = std::exchange(_lastRoomHP, CastleRoom->RoomHP) > CastleRoom->RoomHP;
    if (!wasHit || Time::Now() < _nextHitSoundTime) return;
    _nextHitSoundTime = Time::Now() + SecondsBetweenHitSounds;
    Play(GateSound::Hit);
}

void ThroneRoom::OnDisable() {
    InteriorBase::OnDisable();
    if (Destroyed && CastleRoom) Play(GateSound::Destroyed);
}

void ThroneRoom::Play(GateSound sound) const {
    CastleRoom->Object().Require<ParticleAndSoundTool>().AnimationEventTrigger(static_cast<int>(sound));
}

} // namespace tarnhold
