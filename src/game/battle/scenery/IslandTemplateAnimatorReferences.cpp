/*
 * Lists the three animators of an island that `IslandController` drives in the component's schema.
 */
#include "game/battle/scenery/IslandTemplateAnimatorReferences.h"

#include "engine/animation/Animator.h"

namespace tarnhold {

DESCRIBE(IslandTemplateAnimatorReferences) {
    FIELDS(IslandThemeAnimator, IslandBackgroundNearAnimator, IslandForegroundSurfaceAnimator);
}

} // namespace tarnhold
