#pragma once

namespace tarnhold::Animation {

/// The frame's animation phase: animators with their events, then tweens.
void Update();

} // namespace tarnhold::Animation
