/*
 * Builds the Wait values that routines await, and hands a suspension to the RunningRoutine whose
 * code is executing.
 */
#include "engine/scene/Routine.h"

#include "engine/scene/Scheduler.h"

namespace tarnhold {

// Current is set only while RunningRoutine::Resume runs, so a Wait can suspend only code inside a
// started routine.
void Wait::await_suspend(std::coroutine_handle<> waiter) {
    RunningRoutine::Current->Suspend(waiter, *this);
}

Wait NextFrame() {
    return {Wait::Kind::Frame};
}

Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

Wait Seconds(double seconds) {
    return {Wait::Kind::Seconds, seconds};
}

Wait RealSeconds(double seconds) {
    return {Wait::Kind::RealSeconds, seconds};
}

Wait Until(std::function<bool()> condition) {
    return {Wait::Kind::Condition, 0, std::move(condition)};
}

RoutineHandle::RoutineHandle(RunningRoutine* routine) : _routine(routine) {}

void RoutineHandle::Stop() {
    if (IsRunning()) _routine->Stop();
}

// The condition captures its own copy of the handle, so it does not depend on the awaited one.
Wait RoutineHandle::operator co_await() const {
    return Until([handle = *this] { return !handle.IsRunning(); });
}

} // namespace tarnhold
