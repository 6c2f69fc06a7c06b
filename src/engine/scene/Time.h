#pragma once

#include <cstdint>

namespace tarnhold {

/// The time of the frame loop, in seconds. For dates see `Clock`.
class Time final {
public:
    static constexpr float PhysicsStep = 0.02f;
    /// A longer frame counts as this long, so that a stall does not tear the game apart.
    static constexpr float LongestFrame = 1.0f / 3;

    /// How long the last frame took; during a physics step, the length of the step.
    static float Delta() { return _inPhysicsStep ? PhysicsStep : _delta; }
    /// Game time since the start.
    static double Now() { return _now; }
    /// The same two without the limit on long frames.
    static float RealDelta() { return _realDelta; }
    static double RealNow() { return _realNow; }
    static int64_t Frame() { return _frame; }

    /// The number of physics steps taken so far.
    static int64_t Step() { return _step; }
    /// How far game time has got from the last physics step to the next, 0..1.
    static float StepFraction() { return static_cast<float>(_sinceStep / PhysicsStep); }

private:
    friend class Engine;

    static inline float _delta = 0;
    static inline float _realDelta = 0;
    static inline double _now = 0;
    static inline double _realNow = 0;
    static inline double _sinceStep = 0;
    static inline int64_t _frame = 0;
    static inline int64_t _step = 0;
    static inline bool _inPhysicsStep = false;
};

} // namespace tarnhold
