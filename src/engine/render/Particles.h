#pragma once

#include "core/Handle.h"

#include <vector>

namespace tarnhold {

class ParticleSystem;

/// The particle systems that are alive.
class Particles final {
public:
    /// Moves them all on by `Time::Delta()`. Once a frame.
    static void Update();

private:
    friend class ParticleSystem;

    static std::vector<Handle<ParticleSystem>>& Alive();
};

} // namespace tarnhold
