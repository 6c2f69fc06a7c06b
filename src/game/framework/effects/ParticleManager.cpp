/*
 * Finds the pool for a particle kind and hands out restarted effects. OnCreate builds the lookup
 * that the other methods use; Play reaches it through the singleton and then places the effect.
 */
#include "game/framework/effects/ParticleManager.h"

#include "game/framework/core/ChildrenByKind.h"
#include "game/framework/effects/ParticlePool.h"

namespace tarnhold {

DESCRIBE(ParticleManager) {
    FIELDS(_pools, _container);
}

void ParticleManager::OnCreate() {
    // If this fails, the lookup stays empty and no pool is touched.
    if (!InitializeSingleton()) return;
    _particles = ChildrenByKind<ParticleType, ParticlePool>(*_pools);
    for (const auto& [type, pool] : _particles) pool->Container = _container;
}

PoolableParticleSystem* ParticleManager::GetParticlePoolObject(ParticleType type) {
    const auto pool = _particles.find(type);
    const auto entry = pool == _particles.end() ? std::nullopt : pool->second->GetPooledObject();
    if (!entry) return nullptr;
    // Restart resets the local pose, so a caller must place the effect afterwards, as Play does.
    entry->component->Restart();
    return entry->component;
}

void ParticleManager::Play(ParticleType type, const Pose& pose) {
    if (auto* effect = Instance ? Instance->GetParticlePoolObject(type) : nullptr) effect->Object().SetLocalPose(pose);
}

void ParticleManager::ClearPools() {
    for (const auto& [type, pool] : _particles)
        if (pool) pool->Clear();
}

} // namespace tarnhold
