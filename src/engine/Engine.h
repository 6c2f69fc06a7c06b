#pragma once

#include <functional>

namespace tarnhold {

/// Runs frames in the order that docs/architecture.md describes. There is one at a time; when it goes, it takes every
/// scene object with it. It needs no window: a test makes one and runs frames.
class Engine final {
public:
    static constexpr float StandardFrame = 1.0f / 60;

    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// One frame that took `seconds`, which also move a simulated `Clock`. `draw` is called at its place in the frame.
    /// Throws `DataError` when a scene cannot be loaded.
    void RunFrame(float seconds = StandardFrame, const std::function<void()>& draw = {});
    /// Standard frames for this long.
    void RunFor(float seconds);

    void SetFocus(bool hasFocus);
    void SetPaused(bool isPaused);
    /// Tells the components that the focus is lost and then that the program ends.
    void AnnounceQuit();

    /// Called first in every frame, to deliver finished network answers.
    std::function<void()> OnFrameBegin;

private:
    void RunPhysics();
};

} // namespace tarnhold
