#pragma once

#include "engine/Scene.h"

namespace tarnhold {

class Animator;
class UiRect;

/// The hand that shows what to tap or drag. It follows its target, which may be in the interface or in the world, turns
/// so as not to leave the screen, and keeps out of sight while the target is hidden or behind a dialogue or a popup.
class TutorialFinger final : public Component {
public:
    static void Describe(Schema<TutorialFinger>& schema);

    /// Null points at nothing. Repeating the last call does not restart the gesture.
    void Tap(SceneObject* target) { _prompt = {target}; }
    void Drag(SceneObject* target, SceneObject* destination) { _prompt = {target, destination}; }
    void Hide() { _prompt = {}; }

    /// Taps on this target instead for as long as it shows, whatever else is asked meanwhile.
    void Interrupt(SceneObject& target) { _interruptions.push_back(&target); }

private:
    struct Prompt {
        Handle<SceneObject> Target;
        /// Makes it a drag.
        Handle<SceneObject> Destination{};
    };

    void OnLateUpdate() override;
    Prompt CurrentPrompt();
    void Show(const Prompt& prompt);

    /// Centred on the fingertip.
    Handle<UiRect> _tip;
    Handle<Animator> _animator;

    Prompt _prompt;
    /// The latest last.
    std::vector<Handle<SceneObject>> _interruptions;
    Handle<SceneObject> _shownTarget;
    double _shownAt = 0;
};

} // namespace tarnhold
