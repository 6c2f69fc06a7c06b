/*
 * Checks the viewport height of its object while updating and, when that crosses the screen's
 * edge, has the manager add or remove the parent projectile's pointer.
 */
#include "game/battle/pointers/ProjectilePointerTrigger.h"

#include "engine/render/Camera.h"
#include "game/battle/pointers/ProjectilePointerManager.h"
#include "game/framework/state/TransitionManager.h"

namespace tarnhold {

DESCRIBE(ProjectilePointerTrigger) {}

void ProjectilePointerTrigger::OnUpdate() {
    if (!ProjectilePointerManager::Instance) return;
    const float height = TransitionManager::Instance->MainCamera->WorldToViewport(Object().Position()).y;
    // Height 0.5 is in view and 1.2 is above it; leaving by the sides does not count.
    SetInvisible(height <= 0 || height >= 1);
}

void ProjectilePointerTrigger::SetInvisible(bool isInvisible) {
    // Only a change gets past here, so OnDisable asks for a removal just when the shot was out of
    // view.
    if (std::exchange(_isInvisible, isInvisible) == isInvisible) return;
    if (isInvisible)
        BecameInvisible();
    else
        BecameVisible();
}

void ProjectilePointerTrigger::BecameInvisible() {
    if (ProjectilePointerManager* manager = ProjectilePointerManager::Instance)
        manager->InsertPointer(*Object().Parent());
}

void ProjectilePointerTrigger::BecameVisible() {
    if (ProjectilePointerManager* manager = ProjectilePointerManager::Instance)
        manager->RemovePointer(*Object().Parent());
}

} // namespace tarnhold
