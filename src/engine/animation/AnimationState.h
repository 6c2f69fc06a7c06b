#pragma once

#include "engine/animation/AnimationTrack.h"
#include "engine/scene/Action.h"

namespace tarnhold {

/// A test of one parameter, written `Open`, `not Open` or `State == 2` (also `!=`, `<`, `>`).
struct AnimationCondition {
    enum class Test { Equal, Unequal, Less, Greater };

    bool Holds(int value) const;

    std::string Parameter;
    Test Comparison = Test::Unequal;
    int Operand = 0;
};

struct AnimationTransition {
    static void Describe(Schema<AnimationTransition>& schema);

    /// The name of a state.
    Value To;
    /// All must hold.
    std::vector<AnimationCondition> When;
    /// Taken only when the state has played to its end, or to the end of a loop.
    bool AtEnd = false;

    size_t Target = 0;
};

/// Written `[time, binding]`.
struct AnimationEvent {
    float Time = 0;
    Action Call;
};

/// One state of an `Animator`, with its clip.
struct AnimationState {
    static void Describe(Schema<AnimationState>& schema);

    std::string Name;
    /// In seconds; by default the time of the last key or event.
    float Length = 0;
    bool Loop = false;
    std::string Tag;
    /// Seconds over which the pose glides in from where the state before left it.
    float Blend = 0;
    std::vector<AnimationEvent> Events;
    std::vector<AnimationTransition> Transitions;
    std::vector<AnimationTrack> Tracks;
};

/// Written as a map from name to state.
struct AnimationStates {
    /// Throws `DataError` for an unknown name.
    size_t IndexOf(const Value& name) const;

    std::vector<AnimationState> All;
};

template <>
struct Codec<AnimationCondition> {
    static void Read(AnimationCondition& target, const Value& value, Reader& reader);
};

template <>
struct Codec<AnimationEvent> {
    static void Read(AnimationEvent& target, const Value& value, Reader& reader);
};

template <>
struct Codec<AnimationStates> {
    static void Read(AnimationStates& target, const Value& value, Reader& reader);
};

} // namespace tarnhold
