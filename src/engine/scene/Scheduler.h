#pragma once

#include "engine/scene/Component.h"

#include <optional>

namespace tarnhold {

/// A started routine, or a delayed call, with what it waits for. Its life ends when it does.
class RunningRoutine final : public Tracked {
public:
    RunningRoutine(Component& owner, Routine routine, bool isDelayedCall);

    bool IsDelayedCall() const { return _isDelayedCall; }
    bool HasEnded() const { return !Life().IsAlive(); }
    bool IsDue(bool atEndOfFrame) const;

    void Resume();
    void Suspend(std::coroutine_handle<> waiter, Wait wait);
    void Stop();

    /// The one whose code is executing.
    static inline RunningRoutine* Current = nullptr;

private:
    const char* _ownerName;
    std::optional<Routine> _routine;
    std::coroutine_handle<> _next;
    Wait _wait;
    int64_t _waitFrame = 0;
    double _waitEnd = 0;
    bool _isDelayedCall;
    bool _isExecuting = false;
};

/// Owns the running routines and resumes them in the order in which they were started.
class Scheduler final {
public:
    static RoutineHandle Start(Component& owner, Routine routine, bool isDelayedCall);
    static bool IsDelayedCall(const RoutineHandle& handle);

    static void RunDue() { Run(false); }
    static void RunEndOfFrame() { Run(true); }
    static void Clear();

private:
    static void Run(bool atEndOfFrame);
};

} // namespace tarnhold
