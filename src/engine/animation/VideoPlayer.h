#pragma once

#include "engine/scene/Template.h"

namespace tarnhold {

/// Plays a film made of the game's own art: a template whose animators start when it is shown.
/// `Prepared` always comes, and after `Play` so does `Ended`, even when the film cannot be made.
class VideoPlayer final : public Component {
public:
    static void Describe(Schema<VideoPlayer>& schema);

    void Play();
    /// Ends a running film early.
    void Skip();

    /// At this component's start.
    Event<> Prepared;
    /// Once for each `Play`; the last picture stays.
    Event<> Ended;

private:
    void OnStart() override;

    Template _film;
    float _length = 0;

    Handle<SceneObject> _screen;
    RoutineHandle _playing;
};

} // namespace tarnhold
