#pragma once

#include "core/Event.h"
#include "core/Log.h"
#include "core/Schema.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Time.h"

namespace tarnhold {

class SceneObject;
struct Contact;

/// The callbacks that cost nothing unless a component overrides them.
enum class Callback : uint32_t {
    PhysicsStep = 1 << 0,
    Update = 1 << 1,
    LateUpdate = 1 << 2,
    ContactBegin = 1 << 3,
    ContactStay = 1 << 4,
    ContactEnd = 1 << 5,
    TriggerBegin = 1 << 6,
    TriggerStay = 1 << 7,
    TriggerEnd = 1 << 8,
    Moved = 1 << 9,
};

/// A piece of behaviour on a scene object. Every concrete component has a `Describe` (see `Schema`).
/// An exception ends only the callback that it leaves, and is logged.
class Component : public Tracked {
public:
    /// Not available in the constructor: set up in `OnCreate`.
    SceneObject& Object() const { return *_object; }
    const TypeInfo& TypeDescription() const { return *_type; }

    /// The component's own switch.
    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object that is active in its hierarchy: between `OnEnable` and `OnDisable`.
    bool IsActiveAndEnabled() const { return _running; }
    /// Takes this component off its object at the end of the frame.
    void Remove();

    /// Runs the routine at once, to its first wait. It ends when the object is deactivated (but not when only the
    /// component is disabled); on an inactive object it does not start.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();
    /// Calls back after `seconds`, in a later frame, also if the object is hidden by then, but not if it is destroyed.
    RoutineHandle Delay(double seconds, std::function<void()> call);
    void CancelDelayedCalls();

    bool Overrides(Callback callback) const { return (_type->Callbacks & static_cast<uint32_t>(callback)) != 0; }

    /// When the object first becomes active, with all fields and references of its template set.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first update or physics step after the first enabling.
    virtual void OnStart() {}
    /// Before each physics step.
    virtual void OnPhysicsStep() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    /// Only for a component that had its `OnCreate`.
    virtual void OnDestroy() {}

    /// After the physics step.
    virtual void OnContactBegin(const Contact&) {}
    virtual void OnContactStay(const Contact&) {}
    virtual void OnContactEnd(const Contact&) {}
    virtual void OnTriggerBegin(const Contact&) {}
    virtual void OnTriggerStay(const Contact&) {}
    virtual void OnTriggerEnd(const Contact&) {}

    /// For created components on active objects. Focus is gained at launch, and lost before `OnQuit`.
    virtual void OnFocusChanged(bool /*hasFocus*/) {}
    virtual void OnPauseChanged(bool /*isPaused*/) {}
    virtual void OnQuit() {}

    /// For the engine's own components, which must only take note: these come in the middle of a change.
    /// The object's world pose has changed since it was last read.
    virtual void OnMoved() {}
    /// The object or one above it has a new parent.
    virtual void OnReparented() {}
    /// A child came, went, was reordered, or was switched on or off.
    virtual void OnChildrenChanged() {}
    virtual void OnLayerChanged() {}

    /// The `Callback` bits of `T`. An override that is private cannot be named here, which tells just as well.
    template <class T>
    static constexpr uint32_t OverriddenCallbacks() {
#define TARNHOLD_BIT(name)                                                                                             \
    (requires {                                                                                                        \
        requires std::same_as<decltype(&T::On##name), decltype(&Component::On##name)>;                                 \
    } ? 0 : static_cast<uint32_t>(Callback::name))
        return TARNHOLD_BIT(PhysicsStep) | TARNHOLD_BIT(Update) | TARNHOLD_BIT(LateUpdate) |
               TARNHOLD_BIT(ContactBegin) | TARNHOLD_BIT(ContactStay) | TARNHOLD_BIT(ContactEnd) |
               TARNHOLD_BIT(TriggerBegin) | TARNHOLD_BIT(TriggerStay) | TARNHOLD_BIT(TriggerEnd) | TARNHOLD_BIT(Moved);
#undef TARNHOLD_BIT
    }

private:
    friend class SceneObject;
    friend class ObjectBuilder;
    friend class Scheduler;
    friend class UpdateList;
    friend class World;

    /// Fires whichever of create, enable and disable is due.
    void Refresh();
    void Finish();

    SceneObject* _object = nullptr;
    const TypeInfo* _type = nullptr;
    uint64_t _age = 0;
    /// The `Callback` bits of the update lists that hold this component.
    uint32_t _listed = 0;
    std::vector<RoutineHandle> _routines;
    bool _enabled = true;
    bool _created = false;
    bool _running = false;
    bool _started = false;
    bool _finished = false;
};

} // namespace tarnhold
