/*
 * Copies the target's position once, at the start; later moves of the target are not followed.
 */
#include "game/framework/ui/JumpToTransformPosition.h"

namespace tarnhold {

DESCRIBE(JumpToTransformPosition) {
    FIELDS(_targetTransform);
}

void JumpToTransformPosition::OnStart() {
    Object().SetPosition(_targetTransform->Position());
}

} // namespace tarnhold
