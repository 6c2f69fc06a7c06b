#pragma once

#include "game/castle/interiors/InteriorBase.h"

namespace tarnhold {

/// The king's room. The battle is lost when it is `Destroyed`.
class ThroneRoom final : public InteriorBase {
public:
    static void Describe(Schema<ThroneRoom>& schema);

    /// Where the castle's troops come out.
    Handle<SceneObject> SpawnPoint;
};

} // namespace tarnhold
