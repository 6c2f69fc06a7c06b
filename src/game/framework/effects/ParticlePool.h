#pragma once

#include "game/framework/effects/PoolableParticleSystem.h"
#include "game/framework/core/GenericComponentPool.h"

namespace tarnhold {

/// The effect objects of one kind.
class ParticlePool final : public GenericComponentPool<PoolableParticleSystem> {
public:
    static void Describe(Schema<ParticlePool>& schema);
};

} // namespace tarnhold
