#pragma once

#include "engine/Scene.h"
#include "game/onboarding/tutorial/AnimationParameters.h"

namespace tarnhold {

/// The kingdom scene's driver of the two kingdom tutorials.
class TutorialKingdomManagerFirstTime final : public Component {
public:
    static void Describe(Schema<TutorialKingdomManagerFirstTime>& schema);

    /// Empty outside the kingdom scene.
    static inline Handle<TutorialKingdomManagerFirstTime> Instance;

    /// Points the finger at an object of the interface or of the world, and keeps it there as the object moves.
    void ActivateTutorialFinger(SceneObject& point, AnimationParameters gesture = AnimationParameters::ActivateTap);
    void DeactivateTutorialFinger();
};

} // namespace tarnhold
