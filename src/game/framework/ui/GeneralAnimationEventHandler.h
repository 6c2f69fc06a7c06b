#pragma once

#include "engine/Scene.h"

namespace tarnhold {

class Animator;

/// Lets an animation event set the parameter "GeneralIntOne" of an animator. All three operations set that one.
class GeneralAnimationEventHandler final : public Component {
public:
    static void Describe(Schema<GeneralAnimationEventHandler>& schema);

    void SetGeneralIntOneParameter(int status);
    void SetGeneralIntTwoParameter(int status) { SetGeneralIntOneParameter(status); }
    void SetGeneralIntThreeParameter(int status) { SetGeneralIntOneParameter(status); }

private:
    Handle<Animator> _anim;
};

} // namespace tarnhold
