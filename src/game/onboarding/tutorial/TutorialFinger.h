#pragma once

#include "engine/Scene.h"
#include "game/onboarding/tutorial/AnimationParameters.h"

namespace tarnhold {

class Animator;
class UiRect;

/// The hand that shows what to tap or drag. It follows its target, which may be in the interface or in the world,
/// stays out of sight while that is hidden, and turns so as not to leave the screen.
class TutorialFinger final : public Component {
public:
    static void Describe(Schema<TutorialFinger>& schema);

    /// A drag is shown going to `destination`. Repeating the last call does not restart the gesture.
    void PointAt(SceneObject& target, AnimationParameters gesture, SceneObject* destination = nullptr);
    void Hide();

private:
    void OnLateUpdate() override;

    /// Centred on the fingertip.
    Handle<UiRect> _tip;
    Handle<Animator> _animator;

    Handle<SceneObject> _target;
    Handle<SceneObject> _destination;
    AnimationParameters _gesture = AnimationParameters::ActivateTap;
    double _shownAt = 0;
};

} // namespace tarnhold
