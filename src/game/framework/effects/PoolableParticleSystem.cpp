#include "game/framework/effects/PoolableParticleSystem.h"

#include "engine/render/ParticleSystem.h"

namespace tarnhold {

DESCRIBE(PoolableParticleSystem) {
    OPERATIONS(StopLooping);
}

void PoolableParticleSystem::OnCreate() {
    for (ParticleSystem* system : Object().GetAllInChildren<ParticleSystem>()) {
        system->PlayOnEnable = false;
        _systems.emplace_back(system);
    }
}

void PoolableParticleSystem::OnEnable() {
    // A trail that is stopped and then taken off a hidden shot becomes active again, and must not loop for ever.
    if (_stopped) return;
    for (const auto& system : _systems) system->Play();
}

void PoolableParticleSystem::Restart() {
    Object().SetLocalPose({});
    _stopped = false;
    OnEnable();
}

void PoolableParticleSystem::StopLooping() {
    _stopped = true;
    for (const auto& system : _systems) system->Stop();
}

void PoolableParticleSystem::OnUpdate() {
    if (std::ranges::none_of(_systems, [](const auto& system) { return system->IsAlive(); })) Object().SetActive(false);
}

} // namespace tarnhold
