#pragma once

#include "engine/animation/Curve.h"
#include "engine/scene/SceneObject.h"

namespace tarnhold {

struct RunningTween;

/// A change over time that runs by itself, from this frame's animation phase on, and ends with its owner at the latest
/// (hiding the owner does not stop it). This is a light handle to it; calls on one that has ended do nothing.
///     Tween::Scale(icon, Vec2(1.2f), 0.3f).With(Ease::OutBack).Then([this] { Hide(); });
///     co_await Tween::Move(icon, target, 0.5f).After(0.1f);
class Tween final {
public:
    static constexpr int Forever = -1;

    Tween() = default;

    /// Calls `apply` once a frame with the eased progress, last with its end value.
    static Tween Run(const Tracked& owner, float seconds, std::function<void(float)> apply);
    /// These go from where the object is now; `Move` in the world, the others in its parent's space.
    static Tween Move(SceneObject& object, Vec2 position, float seconds);
    static Tween MoveLocal(SceneObject& object, Vec2 position, float seconds);
    static Tween Scale(SceneObject& object, Vec2 scale, float seconds);
    static Tween Rotate(SceneObject& object, float degrees, float seconds);

    /// An `Ease` or a curve over 0..1; linear unless set.
    Tween With(Curve easing) const;
    Tween After(float delaySeconds) const;
    /// Runs this many times in all, or `Forever`.
    Tween Repeat(int passes) const;
    /// The same, but every second pass runs backwards.
    Tween PingPong(int passes = 2) const;
    /// Called at the end, but not when the tween is stopped.
    Tween Then(std::function<void()> callback) const;

    /// True until it ends or is stopped, also while paused.
    bool IsRunning() const;
    void Stop() const;
    void Pause() const;
    void Resume() const;
    /// Applies the start value and pauses there.
    void Rewind() const;
    Wait operator co_await() const;

    /// Advances all tweens by one frame.
    static void UpdateAll();

private:
    explicit Tween(RunningTween* tween);

    Handle<RunningTween> _tween;
};

} // namespace tarnhold
