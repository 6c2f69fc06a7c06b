/*
 * Drives a component through its life: creation, switching on and off, and the end, along with the
 * routines and delayed calls it owns. State flags are set before the matching callback runs, so a
 * callback that re-enters these methods finds the new state.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"

namespace tarnhold {
namespace {

// Both parameters are taken by value, because the coroutine has to keep them across the wait.
Routine CallAfter(double seconds, std::function<void()> call) {
    co_await Seconds(seconds);
    call();
}

} // namespace

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    Refresh();
}

void Component::Remove() {
    World::Doom(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (_finished || !_object->IsActive()) {
        Log::Info("{} cannot start a routine while {} is inactive", _type->Name, _object->Name());
        return {};
    }
    return Scheduler::Start(*this, std::move(routine), false);
}

void Component::StopAllRoutines() {
    for (RoutineHandle routine : std::vector(_routines))
        if (!Scheduler::IsDelayedCall(routine)) routine.Stop();
}

RoutineHandle Component::Delay(double seconds, std::function<void()> call) {
    return _finished ? RoutineHandle() : Scheduler::Start(*this, CallAfter(seconds, std::move(call)), true);
}

void Component::CancelDelayedCalls() {
    for (RoutineHandle routine : std::vector(_routines))
        if (Scheduler::IsDelayedCall(routine)) routine.Stop();
}

// Safe to call at any time, as it does nothing when no change is due. `OnCreate` may itself switch
// the component off, so whether it should run is worked out afterwards.
void Component::Refresh() {
    if (_finished) return;
    const char* name = _type->Name.c_str();
    if (!_created && _object->IsActive()) {
        _created = true;
        RunGuarded(name, [this] { OnCreate(); });
    }
    if (_running == (_enabled && _object->IsActive())) return;

    _running = !_running;
    if (_running) World::Enlist(*this);
    RunGuarded(name, [this] { _running ? OnEnable() : OnDisable(); });
}

// Setting the flag first makes a second call harmless and stops the last callbacks from starting
// new routines or delays.
void Component::Finish() {
    if (std::exchange(_finished, true)) return;
    StopAllRoutines();
    CancelDelayedCalls();
    if (std::exchange(_running, false)) RunGuarded(_type->Name.c_str(), [this] { OnDisable(); });
    if (_created) RunGuarded(_type->Name.c_str(), [this] { OnDestroy(); });
}

} // namespace tarnhold
