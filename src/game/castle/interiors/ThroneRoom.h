#pragma once

#include "game/castle/interiors/InteriorBase.h"

namespace tarnhold {

/// The king's room. The battle is lost when it is `Destroyed`.
class ThroneRoom final : public InteriorBase {
public:
    static void Describe(Schema<ThroneRoom>& schema);

    /// Where the castle's troops come out.
    Handle<SceneObject> SpawnPoint;

private:
    /// The animation events of the room's `ParticleAndSoundTool`, which knows what the gate is made of.
    enum class GateSound { Hit, Destroyed };

    void OnUpdate() override;
    void OnDisable() override;
    void Play(GateSound sound) const;

    float _lastRoomHP = 0;
    double _nextHitSoundTime = 0;
};

} // namespace tarnhold
