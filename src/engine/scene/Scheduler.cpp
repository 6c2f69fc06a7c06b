/*
 * Runs coroutines a stretch at a time. Start resumes a routine at once; when it has to wait,
 * Suspend stores the coroutine to go on with and what it waits for. Run then passes over the list,
 * resumes those that are due and afterwards drops those that have ended.
 */
#include "engine/scene/Scheduler.h"

namespace tarnhold {
namespace {

/// Frame lengths are floats: without this, sixty frames could fall just short of a second.
constexpr double TimeTolerance = 1e-5;

std::vector<std::unique_ptr<RunningRoutine>> routines;

} // namespace

RunningRoutine::RunningRoutine(Component& owner, Routine routine, bool isDelayedCall)
    : _ownerName(owner.TypeDescription().Name.c_str()), _routine(std::move(routine)), _next(_routine->_frame),
      _isDelayedCall(isDelayedCall) {}

bool RunningRoutine::IsDue(bool atEndOfFrame) const {
    if (HasEnded() || atEndOfFrame != (_wait.For == Wait::Kind::EndOfFrame)) return false;
    if (atEndOfFrame) return true;
    // Even a wait of zero seconds lasts until the next frame.
    if (Time::Frame() == _waitFrame) return false;
    switch (_wait.For) {
    case Wait::Kind::Seconds: return Time::Now() + TimeTolerance >= _waitEnd;
    case Wait::Kind::RealSeconds: return Time::RealNow() + TimeTolerance >= _waitEnd;
    // Frame and Condition come here; the condition itself is asked in Resume, under its guard.
    default: return true;
    }
}

void RunningRoutine::Resume() {
    RunningRoutine* outer = std::exchange(Current, this);
    _isExecuting = true;
    bool goesOn = false;
    RunGuarded(_ownerName, [&] {
        // _next is the innermost waiting coroutine, while _routine holds the outermost. The
        // condition may itself stop the routine, hence the check after it.
        if (_wait.For != Wait::Kind::Condition || (_wait.Condition() && !HasEnded())) _next.resume();
        if (_routine->_frame.done())
            _routine->await_resume();
        else
            goesOn = true;
    });
    _isExecuting = false;
    Current = outer;
    if (!goesOn || HasEnded()) Stop();
}

void RunningRoutine::Suspend(std::coroutine_handle<> waiter, Wait wait) {
    _next = waiter;
    _wait = std::move(wait);
    _waitFrame = Time::Frame();
    _waitEnd = _wait.Duration + (_wait.For == Wait::Kind::RealSeconds ? Time::RealNow() : Time::Now());
}

void RunningRoutine::Stop() {
    EndLife();
    // A coroutine frame must not be destroyed while its code runs. Resume calls Stop again once
    // that code has returned.
    if (_isExecuting) return;
    _wait = {};
    _routine.reset();
}

RoutineHandle Scheduler::Start(Component& owner, Routine routine, bool isDelayedCall) {
    auto* running = routines.emplace_back(new RunningRoutine(owner, std::move(routine), isDelayedCall)).get();
    const RoutineHandle handle(running);
    std::erase_if(owner._routines, [](const RoutineHandle& old) { return !old.IsRunning(); });
    owner._routines.push_back(handle);
    running->Resume();
    return handle;
}

bool Scheduler::IsDelayedCall(const RoutineHandle& handle) {
    return handle.IsRunning() && handle._routine->IsDelayedCall();
}

void Scheduler::Run(bool atEndOfFrame) {
    // The count is fixed beforehand, so routines started during the pass are not visited until the
    // next one. Erasing waits until after the loop, since it would shift the indices.
    for (size_t i = 0, count = routines.size(); i < count; ++i)
        if (routines[i]->IsDue(atEndOfFrame)) routines[i]->Resume();
    std::erase_if(routines, [](const auto& routine) { return routine->HasEnded(); });
}

void Scheduler::Clear() {
    routines.clear();
}

} // namespace tarnhold
