#pragma once

#include "engine/animation/AnimationState.h"

namespace tarnhold {

/// Plays one of several keyframed states on the objects below it, and moves between them as its parameters say.
/// Its events fire without a window and however long a frame is. When its object is hidden it forgets its parameters,
/// puts back what it has changed, and starts again with its first state. See docs/components/animation.md.
class Animator final : public Component {
public:
    static void Describe(Schema<Animator>& schema);

    /// Parameters need no declaring; one that was never set is false, or 0.
    void SetBool(const std::string& name, bool value) { SetInteger(name, value); }
    void SetInteger(const std::string& name, int value);
    bool GetBool(const std::string& name) const { return GetInteger(name) != 0; }
    int GetInteger(const std::string& name) const;
    /// A trigger stays set until a transition uses it.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name) { SetInteger(name, 0); }

    /// Jumps to a state, `fraction` of the way through. Throws for an unknown state.
    void PlayAt(const std::string& state, float fraction);
    void Play(const std::string& state) { PlayAt(state, 0); }

    /// These change in the animation phase of the frame in which a parameter was set, or at once with `Play`.
    const std::string& StateName() const { return _states.All.at(_current).Name; }
    bool HasTag(std::string_view tag) const { return _states.All.at(_current).Tag == tag; }
    /// In seconds at speed 1.
    float StateLength() const { return _states.All.at(_current).Length; }

    /// Multiplies the passing of time; 0 freezes the pose, but not the transitions.
    float Speed = 1;

    /// Advances all animators by one frame.
    static void UpdateAll();

private:
    struct Parameter {
        int Number = 0;
        bool IsTrigger = false;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void Advance(float seconds);
    bool PassEnd();
    bool RunEvents();
    bool TakeTransition(bool atEnd);
    bool TryTransition(const AnimationTransition& transition);
    void Enter(size_t state, float time = 0);
    void ApplyPose(float time);

    AnimationStates _states;
    /// Transitions that may be taken from every state.
    std::vector<AnimationTransition> _any;

    OrderedMap<std::string, Parameter> _parameters;
    size_t _current = 0;
    float _time = 0;
    float _timeInState = 0;
    size_t _nextEvent = 0;
    /// Counts the states entered, to notice that an event has changed the state.
    uint32_t _entries = 0;
    bool _isListed = false;
    /// Something has happened that the transitions have not seen yet.
    bool _mayLeave = true;
    /// The state has played to its end and holds its pose.
    bool _isSettled = false;
};

} // namespace tarnhold
