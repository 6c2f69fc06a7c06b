#pragma once

#include "engine/scene/SceneObject.h"

namespace tarnhold {

class ParticleSystem;

/// A pooled effect: it plays the particle systems on and below its object, and deactivates it when all have ended.
class PoolableParticleSystem final : public Component {
public:
    static void Describe(Schema<PoolableParticleSystem>& schema);

    /// Plays from the start, unrotated and at its own size, whatever its last user did with it.
    void Restart();
    /// Emits no more. The effect goes back to its pool after its last particle.
    void StopLooping();

    const std::vector<Handle<ParticleSystem>>& PS() const { return _systems; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

    std::vector<Handle<ParticleSystem>> _systems;
    bool _stopped = false;
};

} // namespace tarnhold
