#include "game/battle/pointers/ProjectilePointerTrigger.h"

#include "engine/render/Camera.h"
#include "game/battle/pointers/ProjectilePointerManager.h"
#include "game/framework/state/TransitionManager.h"

namespace tarnhold {

DESCRIBE(ProjectilePointerTrigger) {}

void ProjectilePointerTrigger::OnUpdate() {
    if (!ProjectilePointerManager::Instance) return;
    const float height = TransitionManager::Instance->MainCamera->WorldToViewport(Object().Position()).y;
    SetInvisible(height <= 0 || height >= 1);
}

void ProjectilePointerTrigger::SetInvisible(bool isInvisible) {
    ProjectilePointerManager* manager = ProjectilePointerManager::Instance;
    if (std::exchange(_isInvisible, isInvisible) == isInvisible || !manager) return;
    if (isInvisible)
        manager->InsertPointer(*Object().Parent());
    else
        manager->RemovePointer(*Object().Parent());
}

} // namespace tarnhold
