#pragma once

#include "game/framework/core/ImmortalSingletonBase.h"
#include "game/framework/effects/ParticleType.h"
#include "game/framework/effects/PoolableParticleSystem.h"

#include <unordered_map>

namespace tarnhold {

class ParticlePool;

/// Hands out the particle effects. Each pool is an object named after its kind.
class ParticleManager final : public ImmortalSingletonBase<ParticleManager> {
public:
    static void Describe(Schema<ParticleManager>& schema);

    /// An effect that is playing, for the caller to place. Null for a kind without a pool, and when all are busy.
    PoolableParticleSystem* GetParticlePoolObject(ParticleType type);
    /// Takes an effect and puts it at a pose in the world, whose scale sizes it. Does nothing without a manager.
    static void Play(ParticleType type, const Pose& pose);

    /// Takes every effect back.
    void ClearPools();

private:
    void OnCreate() override;

    /// The parents of the pools and of the effects that they make.
    Handle<SceneObject> _pools;
    Handle<SceneObject> _container;

    std::unordered_map<ParticleType, Handle<ParticlePool>> _particles;
};

} // namespace tarnhold
