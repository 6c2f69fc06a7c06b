/*
 * Turns a written map of states into `AnimationState` objects whose transitions hold indices
 * beside the names. Reading takes two passes: first each state with its tracks, then the lookup of
 * the names in its transitions, so that a transition may lead to a state written further down.
 * Conditions and events have short written forms, which their codecs parse here.
 */
#include "engine/animation/AnimationState.h"

#include "core/Strings.h"

namespace tarnhold {
namespace {

using Test = AnimationCondition::Test;

const OrderedMap<std::string, Test> Comparisons{
    {"==", Test::Equal}, {"!=", Test::Unequal}, {"<", Test::Less}, {">", Test::Greater}};

/// Reads the keys that are no plain fields, and leaves the rest to the state's description.
AnimationState ReadState(const std::string& name, const Value& source, AnimationTrack::Cast& cast, Reader& reader) {
    // A state may be left empty. The keys read by hand below are erased, so that `FromValue` sees
    // only the described fields.
    Value fields = source.IsNull() ? Value::Map() : source;
    for (const char* key : {"Tracks", "Ease", "Next"}) fields.Erase(key);
    auto state = FromValue<AnimationState>(fields, reader);
    state.Name = name;

    const Ease ease = source.Find("Ease") ? FromValue<Ease>(source.At("Ease"), reader) : Ease::Linear;
    if (const Value* tracks = source.Find("Tracks"))
        for (const auto& [target, keys] : tracks->Members())
            state.Tracks.emplace_back(target, keys, ease, cast, reader);
    // `Next` is short for an unconditional transition at the end. It goes behind the written
    // `Transitions`, which are therefore tried first.
    if (const Value* next = source.Find("Next")) state.Transitions.push_back({.To = *next, .AtEnd = true});

    // `Animator` walks the events by index and searches them by time, so they must be sorted.
    // Those with equal times keep their written order.
    std::ranges::stable_sort(state.Events, {}, &AnimationEvent::Time);
    // A late event stretches even a written length: length 1 with an event at 1.5 gives 1.5.
    // Tracks count only when no length is written.
    if (!state.Events.empty()) state.Length = std::max(state.Length, state.Events.back().Time);
    if (!source.Find("Length"))
        for (const AnimationTrack& track : state.Tracks) state.Length = std::max(state.Length, track.Length());
    return state;
}

} // namespace

DESCRIBE(AnimationTransition) {
    FIELDS(To, When, AtEnd);
}

DESCRIBE(AnimationState) {
    FIELDS(Length, Loop, Tag, Blend, Events, Transitions);
}

bool AnimationCondition::Holds(int value) const {
    switch (Comparison) {
    case Test::Equal: return value == Operand;
    case Test::Unequal: return value != Operand;
    case Test::Less: return value < Operand;
    case Test::Greater: return value > Operand;
    }
    return false;
}

size_t AnimationStates::IndexOf(const Value& name) const {
    const auto state = std::ranges::find(All, name.AsText(), &AnimationState::Name);
    if (state == All.end()) name.Fail("there is no animation state " + name.AsText());
    return state - All.begin();
}

// `Open` becomes a test for unequal to 0 and `not Open` one for equal to 0, as `Operand` is 0 by
// default.
void Codec<AnimationCondition>::Read(AnimationCondition& target, const Value& value, Reader&) {
    const auto words = Split(value.AsText(), ' ');
    if (words.size() == 1)
        target = {words[0], Test::Unequal};
    else if (words.size() == 2 && words[0] == "not")
        target = {words[1], Test::Equal};
    else if (words.size() == 3 && Comparisons.contains(words[1]) && ParseInt(words[2]))
        target = {words[0], Comparisons.at(words[1]), *ParseInt(words[2])};
    else
        value.Fail("a condition is 'Name', 'not Name' or like 'Name == 2'");
}

void Codec<AnimationEvent>::Read(AnimationEvent& target, const Value& value, Reader& reader) {
    if (value.Items().size() != 2) value.Fail("an event is [time, binding]");
    target = {value.Items()[0].AsFloat(), FromValue<Action>(value.Items()[1], reader)};
}

void Codec<AnimationStates>::Read(AnimationStates& target, const Value& value, Reader& reader) {
    // One cast serves all states, so tracks of different states that move the same object share
    // its offset.
    AnimationTrack::Cast cast;
    target.All.clear();
    for (const auto& [name, state] : value.Members()) target.All.push_back(ReadState(name, state, cast, reader));
    for (AnimationState& state : target.All)
        for (AnimationTransition& transition : state.Transitions) transition.Target = target.IndexOf(transition.To);
}

} // namespace tarnhold
