/*
 * Lists the backdrop's two animators, theme and water plane, in the component's schema.
 */
#include "game/battle/scenery/EnvironmentTemplateAnimatorReferences.h"

#include "engine/animation/Animator.h"

namespace tarnhold {

DESCRIBE(EnvironmentTemplateAnimatorReferences) {
    FIELDS(ThemeAnimator, WaterPlaneAnimator);
}

} // namespace tarnhold
