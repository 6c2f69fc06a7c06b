/*
 * Keeps a UI marker level with the horizontal position of the projectile it was given, until Hide
 * drops that projectile.
 */
#include "game/battle/pointers/ProjectilePointer.h"

#include "engine/render/Camera.h"
#include "engine/ui/UiRect.h"
#include "game/framework/state/TransitionManager.h"

namespace tarnhold {

DESCRIBE(ProjectilePointer) {
    schema.Needs<UiRect>();
}

void ProjectilePointer::Initialize(SceneObject& projectile) {
    _projectile = &projectile;
    MoveToViewportPoint();
    Object().SetActive(true);
}

void ProjectilePointer::Hide() {
    _projectile = nullptr;
    Object().SetActive(false);
}

void ProjectilePointer::MoveToViewportPoint() {
    if (!_projectile) return;
    const float x = TransitionManager::Instance->MainCamera->WorldToViewport(_projectile->Position()).x;
    const float width = Object().Parent()->Require<UiRect>().Bounds().Width();
    // Subtracting half the width moves zero to the middle: at width 800, x 0.75 gives 200 and x
    // 0.5 gives 0.
    Object().Require<UiRect>().Offset.x = width * x - width * 0.5f;
}

} // namespace tarnhold
