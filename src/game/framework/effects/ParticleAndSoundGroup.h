#pragma once

#include "engine/scene/Component.h"

namespace tarnhold {

class ParticleAndSoundTool;

/// Passes the contacts of its object on to tools elsewhere.
class ParticleAndSoundGroup final : public Component {
public:
    static void Describe(Schema<ParticleAndSoundGroup>& schema);

private:
    void OnContactBegin(const Contact& contact) override;
    void OnTriggerBegin(const Contact& contact) override;

    std::vector<Handle<ParticleAndSoundTool>> _childParticleSoundTools;
};

} // namespace tarnhold
