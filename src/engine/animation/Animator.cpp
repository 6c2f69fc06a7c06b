/*
 * Plays the states of each listed animator. A frame fires the events that are due, takes a
 * transition if there is news, moves the time on, passes any ends reached and poses the objects.
 * Events and tracks can call back into the animator and change its state midway, so the loops
 * compare `_entries` and give up when it has moved. Animators list themselves when enabled, and
 * `UpdateAll` drops them once they are inactive.
 */
#include "engine/animation/Animator.h"

namespace tarnhold {
namespace {

/// Ends a circle of states that take no time.
constexpr int MostEndsInAFrame = 64;

std::vector<Handle<Animator>> Running;

} // namespace

DESCRIBE(Animator) {
    FIELDS(_states, _any, Speed);
    OPERATIONS(Play, SetTrigger);
}

void Animator::OnCreate() {
    // An empty state keeps `_states.All[_current]` valid when none are written.
    if (_states.All.empty()) _states.All.emplace_back();
    for (AnimationTransition& transition : _any) transition.Target = _states.IndexOf(transition.To);
    // Rest values must be noted before `OnEnable` applies the first pose, or `Restore` would put
    // back animated ones.
    for (AnimationState& state : _states.All)
        for (AnimationTrack& track : state.Tracks) track.NoteRest();
}

void Animator::OnEnable() {
    // An animator switched off and on again between two updates is still in the list and must not
    // be added twice.
    if (!std::exchange(_isListed, true)) Running.emplace_back(this);
    for (AnimationTrack& track : _states.All[_current].Tracks) track.NoteBlendStart();
    ApplyPose(_time);
}

void Animator::OnDisable() {
    // Disabling only the component keeps state, time and parameters. When the object is hidden,
    // the restoring comes first, so that `Enter` notes the resting values as the start of its
    // blend.
    if (Object().IsActive()) return;
    for (const AnimationState& state : _states.All)
        for (const AnimationTrack& track : state.Tracks) track.Restore();
    _parameters.clear();
    Enter(0);
}

void Animator::SetInteger(const std::string& name, int value) {
    // An unchanged number is no news. The new value also replaces the trigger flag, so a trigger
    // set this way becomes a plain parameter.
    _mayLeave |= std::exchange(_parameters[name], {value}).Number != value;
}

int Animator::GetInteger(const std::string& name) const {
    return _parameters.ValueOr(name).Number;
}

void Animator::SetTrigger(const std::string& name) {
    _parameters[name] = {1, true};
    _mayLeave = true;
}

void Animator::PlayAt(const std::string& state, float fraction) {
    const size_t index = _states.IndexOf(state);
    Enter(index, Clamp01(fraction) * _states.All[index].Length);
}

void Animator::Enter(size_t index, float time) {
    AnimationState& state = _states.All[index];
    _current = index;
    _time = time;
    _timeInState = 0;
    // Skips events before the starting point: entering at 1 passes over one at 0.5, while one at
    // exactly 1 still fires.
    _nextEvent = std::ranges::lower_bound(state.Events, time, {}, &AnimationEvent::Time) - state.Events.begin();
    ++_entries;
    _mayLeave = true;
    _isSettled = false;
    if (state.Blend > 0)
        for (AnimationTrack& track : state.Tracks) track.NoteBlendStart();
}

void Animator::UpdateAll() {
    // Goes by index because an event may enable further animators and so grow the list; those get
    // their turn in this same pass.
    for (size_t i = 0; i < Running.size(); ++i)
        if (Animator* animator = Running[i]; animator && animator->IsActiveAndEnabled())
            RunGuarded("an animator", [&] { animator->Advance(Time::Delta()); });

    std::erase_if(Running, [](Animator* animator) {
        if (animator) animator->_isListed = animator->IsActiveAndEnabled();
        return !animator || !animator->_isListed;
    });
}

void Animator::Advance(float seconds) {
    if (_isSettled && !_mayLeave) return;
    // Even a state that is left at once has the events at its very start.
    if (!RunEvents()) return;
    // `Enter` sets the flag again, so the new state's conditions are looked at in the next frame,
    // unless its end comes first.
    if (std::exchange(_mayLeave, false)) TakeTransition(false);

    const float step = seconds * std::max(Speed, 0.0f);
    _time += step;
    _timeInState += step;
    for (int ends = 0; ends < MostEndsInAFrame; ++ends) {
        if (!RunEvents()) return;
        if (_time < _states.All[_current].Length || !PassEnd()) break;
    }
    ApplyPose(_time);
}

/// Returns false when the state stays at its end.
bool Animator::PassEnd() {
    const AnimationState& state = _states.All[_current];
    const float beyond = _time - state.Length;
    // Shows the end pose even if the frame went beyond it, so that a following state blends from
    // there.
    ApplyPose(state.Length);
    if (TakeTransition(true)) {
        // The excess counts for the new state: at time 1.4 in a state of length 1, the next one
        // starts 0.4 in, and so does its blend.
        _timeInState = beyond;
    } else if (state.Loop && state.Length > 0) {
        _nextEvent = 0;
    } else {
        _time = state.Length;
        // Until the blend is over the pose still changes, so `Advance` must not skip the state
        // yet.
        _isSettled = _timeInState >= state.Blend;
        return false;
    }
    _time = beyond;
    return true;
}

/// Returns false when an event has changed the state or stopped the animator.
bool Animator::RunEvents() {
    const std::vector<AnimationEvent>& events = _states.All[_current].Events;
    // The count also notices an event that enters the same state again, which comparing `_current`
    // would miss.
    const uint32_t entry = _entries;
    while (_nextEvent < events.size() && events[_nextEvent].Time <= _time) {
        const AnimationEvent& event = events[_nextEvent++];
        // Poses first, so that the event finds the objects as they are at its own time.
        ApplyPose(event.Time);
        event.Call();
        if (entry != _entries || !IsActiveAndEnabled()) return false;
    }
    return true;
}

bool Animator::TakeTransition(bool atEnd) {
    const auto isTrigger = [this](const AnimationCondition& condition) {
        return _parameters.ValueOr(condition.Parameter).IsTrigger;
    };
    for (const AnimationTransition& transition : _any) {
        // Without this check, a lasting condition in `_any` would restart its own target again and
        // again. A trigger may restart it, since it is used up.
        const bool isNews = transition.Target != _current || std::ranges::any_of(transition.When, isTrigger);
        if (isNews && (atEnd || !transition.AtEnd) && TryTransition(transition)) return true;
    }
    for (const AnimationTransition& transition : _states.All[_current].Transitions)
        if ((atEnd || !transition.AtEnd) && TryTransition(transition)) return true;
    return false;
}

bool Animator::TryTransition(const AnimationTransition& transition) {
    for (const AnimationCondition& condition : transition.When)
        if (!condition.Holds(GetInteger(condition.Parameter))) return false;

    // Triggers are used up only once all conditions hold; a transition that fails leaves them for
    // others.
    for (const AnimationCondition& condition : transition.When)
        if (_parameters.ValueOr(condition.Parameter).IsTrigger) _parameters.erase(condition.Parameter);
    Enter(transition.Target);
    return true;
}

void Animator::ApplyPose(float time) {
    const AnimationState& state = _states.All[_current];
    // With a blend of 0.2, 0.1 seconds into the state gives the weight 0.5; after 0.2 it stays 1.
    const float weight = state.Blend > 0 ? Eased(Ease::InOutSine, _timeInState / state.Blend) : 1;
    const uint32_t entry = _entries;
    // A track may hide the animator's own object, which puts everything back.
    for (const AnimationTrack& track : state.Tracks)
        if (entry == _entries) track.Apply(time, weight);
}

} // namespace tarnhold
