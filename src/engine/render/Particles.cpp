/*
 * Keeps the list that `Play` adds to, advances the enabled systems in it and drops those that are
 * gone or finished.
 */
#include "engine/render/Particles.h"

#include "engine/render/ParticleSystem.h"

namespace tarnhold {

std::vector<Handle<ParticleSystem>>& Particles::Alive() {
    static std::vector<Handle<ParticleSystem>> systems;
    return systems;
}

void Particles::Update() {
    std::erase_if(Alive(), [](ParticleSystem* system) {
        if (!system) return true;
        if (system->IsActiveAndEnabled()) system->Advance(Time::Delta());
        // Matches the flag to the list, so that a later `Play` can enter the system again.
        system->_listed = system->IsAlive();
        return !system->_listed;
    });
}

} // namespace tarnhold
