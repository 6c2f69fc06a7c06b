/*
 * Takes its whole schema from the generic component pool.
 */
#include "game/framework/effects/ParticlePool.h"

namespace tarnhold {

DESCRIBE(ParticlePool) {
    schema.Base<GenericComponentPool<PoolableParticleSystem>>();
}

} // namespace tarnhold
