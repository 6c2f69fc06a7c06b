#pragma once

#include "game/framework/core/GenericComponentPool.h"
#include "game/framework/effects/PoolableParticleSystem.h"

namespace tarnhold {

/// The effect objects of one kind.
class ParticlePool final : public GenericComponentPool<PoolableParticleSystem> {
public:
    static void Describe(Schema<ParticlePool>& schema);
};

} // namespace tarnhold
