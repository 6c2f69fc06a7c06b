/*
 * Fixes the generic component pool to ProjectilePointer, so that the pointer manager has a
 * concrete type to hold.
 */
#pragma once

#include "game/battle/pointers/ProjectilePointer.h"
#include "game/framework/core/GenericComponentPool.h"

namespace tarnhold {

class ProjectilePointerPool final : public GenericComponentPool<ProjectilePointer> {
public:
    static void Describe(Schema<ProjectilePointerPool>& schema);
};

} // namespace tarnhold
