#pragma once

#include "engine/Scene.h"

namespace tarnhold {

class Animator;

/// Tells an `IslandController` where the animators of an island are.
class IslandTemplateAnimatorReferences final : public Component {
public:
    static void Describe(Schema<IslandTemplateAnimatorReferences>& schema);

    Handle<Animator> IslandThemeAnimator;
    Handle<Animator> IslandBackgroundNearAnimator;
    Handle<Animator> IslandForegroundSurfaceAnimator;
};

} // namespace tarnhold
