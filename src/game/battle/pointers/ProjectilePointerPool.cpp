/*
 * Describes the pointer pool through its generic base, adding no fields.
 */
#include "game/battle/pointers/ProjectilePointerPool.h"

namespace tarnhold {

DESCRIBE(ProjectilePointerPool) {
    schema.Base<GenericComponentPool<ProjectilePointer>>();
}

} // namespace tarnhold
