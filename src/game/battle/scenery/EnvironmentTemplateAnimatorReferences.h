#pragma once

#include "engine/Scene.h"

namespace tarnhold {

class Animator;

/// Tells the `BattleEnvironmentController` where the animators of a backdrop are.
class EnvironmentTemplateAnimatorReferences final : public Component {
public:
    static void Describe(Schema<EnvironmentTemplateAnimatorReferences>& schema);

    Handle<Animator> ThemeAnimator;
    Handle<Animator> WaterPlaneAnimator;
};

} // namespace tarnhold
