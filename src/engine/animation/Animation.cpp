/*
 * Runs animators before tweens, so a tween started by an animator's event can already advance in
 * the same frame.
 */
#include "engine/animation/Animation.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"

namespace tarnhold {

void Animation::Update() {
    Animator::UpdateAll();
    Tween::UpdateAll();
}

} // namespace tarnhold
