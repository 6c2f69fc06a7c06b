#include "game/castle/interiors/ThroneRoom.h"

namespace tarnhold {

DESCRIBE(ThroneRoom) {
    schema.Base<InteriorBase>();
    FIELDS(SpawnPoint);
}

} // namespace tarnhold
