/*
 * Lends pooled pointers to projectiles and finds them again by asking the pool's entries which
 * projectile they follow.
 */
#include "game/battle/pointers/ProjectilePointerManager.h"

#include "game/battle/pointers/ProjectilePointerPool.h"

namespace tarnhold {

DESCRIBE(ProjectilePointerManager) {
    FIELDS(_pool);
}

ProjectilePointer* ProjectilePointerManager::PointerOf(const SceneObject& projectile) const {
    for (const auto& entry : _pool->Pool())
        if (entry.component && entry.component->Follows(projectile)) return entry.component;
    return nullptr;
}

void ProjectilePointerManager::InsertPointer(SceneObject& projectile) {
    // A second pointer for the same projectile would be left showing, since RemovePointer hides
    // only the first match.
    if (PointerOf(projectile)) return;
    if (const auto entry = _pool->GetPooledObject()) entry->component->Initialize(projectile);
}

void ProjectilePointerManager::RemovePointer(const SceneObject& projectile) {
    if (ProjectilePointer* pointer = PointerOf(projectile)) pointer->Hide();
}

} // namespace tarnhold
