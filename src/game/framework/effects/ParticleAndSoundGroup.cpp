/*
 * Relays the start of contacts and overlaps to each listed tool in order, skipping null entries.
 * Each tool then tests the contact against its own collision events.
 */
#include "game/framework/effects/ParticleAndSoundGroup.h"

#include "game/framework/effects/ParticleAndSoundTool.h"

namespace tarnhold {

DESCRIBE(ParticleAndSoundGroup) {
    FIELDS(_childParticleSoundTools);
}

void ParticleAndSoundGroup::OnContactBegin(const Contact& contact) {
    for (ParticleAndSoundTool* tool : _childParticleSoundTools)
        if (tool) tool->OnContactBegin(contact);
}

void ParticleAndSoundGroup::OnTriggerBegin(const Contact& contact) {
    for (ParticleAndSoundTool* tool : _childParticleSoundTools)
        if (tool) tool->OnTriggerBegin(contact);
}

} // namespace tarnhold
