/*
 * Turns calls written in data into callables, and runs them together with the listeners that code
 * adds. A written call is split into target, operation and argument, then bound when the data is
 * read: first to a component around the object, then to an object itself, and failing both to a
 * component type that is searched for in the world at call time. Both kinds of call share one
 * list. A call from data has no owner and a listener carries its owner's life, and that difference
 * decides which entries are skipped or dropped.
 */
#include "engine/scene/Action.h"

#include "core/Strings.h"
#include "core/Yaml.h"
#include "engine/scene/SceneReader.h"
#include "engine/scene/World.h"

namespace tarnhold {
namespace {

using Run = std::function<void(const Value& value, const void* passed)>;

struct Binding {
    std::string Target;
    std::string Operation;
    std::optional<Value> Argument;
};

// Splits at the first bracket, then at the last dot before it. "Chooser.Step(-1)" has 16
// characters, 12 of them before the bracket, so the argument is the 2 characters from index 13:
// "-1".
Binding Parse(const Value& value) {
    const std::string_view text = value.AsText();
    const std::string_view call = text.substr(0, text.find('('));
    const size_t dot = call.rfind('.');
    const bool hasArgument = call.size() != text.size();
    // The dot is looked for in front of the bracket, so one inside the argument, as in 0.5, does
    // not count.
    if (dot == call.npos || (hasArgument && !text.ends_with(')')))
        value.Fail(fmt::format("'{}' is not Target.Operation or Target.Operation(argument)", text));

    Binding binding{std::string(call.substr(0, dot)), std::string(call.substr(dot + 1))};
    // Empty or blank brackets leave the argument unset, just as if there were none.
    if (const auto argument = hasArgument ? Trim(text.substr(call.size() + 1, text.size() - call.size() - 2)) : "";
        !argument.empty()) {
        binding.Argument = ParseYaml(std::string(argument));
        binding.Argument->Place = value.Place;
    }
    return binding;
}

bool IsA(const TypeInfo& type, std::string_view name) {
    return type.Name == name || (type.Base && IsA(*type.Base, name));
}

bool IsTarget(const Binding& binding, const SceneObject& object, const SceneReader& reader) {
    return binding.Target == "self" ? &object == &reader.Object() : IsNamed(object, binding.Target);
}

// An object of the right name does not end the search unless one of its components has the
// operation, so a farther match can still be found. The component is handed out through `match`,
// as the search itself deals in objects.
Component* FindComponent(const Binding& binding, const SceneReader& reader) {
    Component* match = nullptr;
    reader.FindAround([&](SceneObject& object) {
        for (const auto& component : object.Components()) {
            const TypeInfo& type = component->TypeDescription();
            if ((IsTarget(binding, object, reader) || IsA(type, binding.Target)) &&
                type.FindOperation(binding.Operation)) {
                match = component.get();
                return true;
            }
        }
        return false;
    });
    return match;
}

/// An active one if there is any.
Component* FindInWorld(std::string_view typeName) {
    // Inactive components are considered only after no active one was found.
    for (const auto search : {SceneObject::Search::Active, SceneObject::Search::All})
        for (Component* component : World::FindAll<Component>(search))
            if (IsA(component->TypeDescription(), typeName) && !component->Object().IsBeingDestroyed())
                return component;
    throw std::logic_error(fmt::format("There is no {} to call", typeName));
}

/// The operations that every object has; empty for any other.
Run BindToObject(const Binding& binding, const SceneReader& reader) {
    const Handle<SceneObject> target =
        reader.FindAround([&](SceneObject& object) { return IsTarget(binding, object, reader); });
    if (target && binding.Operation == "Destroy") return [target](const Value&, const void*) { target->Destroy(); };
    if (!target || binding.Operation != "SetActive") return {};
    // A written argument is converted once, while binding. Without one, the value given at each
    // call decides, so a toggle can show and hide an object.
    const auto written = binding.Argument ? std::optional(binding.Argument->AsBool()) : std::nullopt;
    return
        [target, written](const Value& value, const void*) { target->SetActive(written ? *written : value.AsBool()); };
}

// A component's operation wins over the object's own `Destroy` and `SetActive`. The checks run
// here so that a bad binding fails while the data is read and not at the first call.
Run Bind(const Value& source, SceneReader& reader, const std::type_info* passed) {
    const Binding binding = Parse(source);
    const Handle<Component> target = FindComponent(binding, reader);
    if (!target)
        if (Run run = BindToObject(binding, reader)) return run;

    const TypeInfo* type = target ? &target->TypeDescription() : TypeInfo::Find(binding.Target);
    const OperationInfo* operation = type ? type->FindOperation(binding.Operation) : nullptr;
    if (!operation) source.Fail(fmt::format("no '{}' has the operation '{}'", binding.Target, binding.Operation));
    if (binding.Argument && !operation->CheckArgument) source.Fail(binding.Operation + " takes no argument");
    if (binding.Argument) operation->CheckArgument(*binding.Argument, reader);
    // With `passed` set, the event runs its calls with an empty value, so an operation with a
    // parameter must have its argument written.
    if (passed && operation->CheckArgument && !binding.Argument)
        source.Fail(binding.Operation + " needs an argument here, as this event passes on no value");
    if (operation->Passed && (!passed || *operation->Passed != *passed))
        source.Fail(fmt::format("{} takes a {}, which this event does not pass on", binding.Operation,
                                TypeName(*operation->Passed)));

    return [binding, target, origin = Handle(&reader.Object())](const Value& value, const void* passed) {
        // A target that was bound and has since been destroyed makes the call do nothing. One that
        // was never found is not destroyed but unset, and goes on to the search by type.
        if (target.IsDestroyed()) return;
        Component* component = target ? target.Get() : FindInWorld(binding.Target);
        SceneReader argumentReader(*origin);
        // The cast yields the address of the complete object, whichever base the pointer had. A
        // written argument takes precedence over the event's value.
        component->TypeDescription().Invoke(dynamic_cast<void*>(component), binding.Operation,
                                            binding.Argument.value_or(value), argumentReader, passed);
    };
}

} // namespace

void Action::operator()(const Value& value) const {
    Run(value, nullptr);
}

void Action::Run(const Value& value, const void* passed) const {
    // Iterates over a copy, since a call may subscribe or unsubscribe. A listener removed during
    // the run is therefore still called in it, but one whose owner has died by its turn is
    // skipped.
    for (const Call& call : std::vector(_calls))
        if (!call.Owner.IsSet() || call.Owner.IsAlive())
            RunGuarded("a bound operation", [&] { call.Run(value, passed); });
}

void Action::Subscribe(const Tracked* owner, std::function<void()> listener) {
    // Clears out listeners of dead owners, so that they do not pile up. Subscribing twice adds two
    // entries, and `Unsubscribe` removes both.
    std::erase_if(_calls, [](const Call& call) { return call.Owner.IsSet() && !call.Owner.IsAlive(); });
    _calls.push_back({owner->Life(), [listener = std::move(listener)](const Value&, const void*) { listener(); }});
}

void Action::Unsubscribe(const Tracked* owner) {
    std::erase_if(_calls, [life = owner->Life()](const Call& call) { return call.Owner == life; });
}

void Action::ClearListeners() {
    std::erase_if(_calls, [](const Call& call) { return call.Owner.IsSet(); });
}

void Action::ReadBindings(Action& target, const Value& value, Reader& reader, const std::type_info* passed) {
    auto* sceneReader = dynamic_cast<SceneReader*>(&reader);
    if (!sceneReader) value.Fail("only scenes and templates can bind operations");
    // Reading replaces the whole list, listeners from code included.
    target._calls.clear();
    for (const Value& source : FromValue<std::vector<Value>>(value, reader))
        if (!source.IsNull()) target._calls.push_back({{}, Bind(source, *sceneReader, passed)});
}

void Codec<Action>::Read(Action& target, const Value& value, Reader& reader) {
    Action::ReadBindings(target, value, reader, nullptr);
}

} // namespace tarnhold
