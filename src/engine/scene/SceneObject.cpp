/*
 * Keeps the scene tree together: who is whose child, which objects are active, and where they
 * stand in the world. A new parent goes through Unlink and Link, then the poses below are marked
 * stale and activity is worked out again. World poses are computed from the parent's when read,
 * and cached until MarkMoved. Callbacks reach components through Notify, inside the call that
 * caused them.
 */
#include "engine/scene/SceneObject.h"

#include "core/Strings.h"
#include "engine/scene/SceneReader.h"
#include "engine/scene/World.h"

namespace tarnhold {

SceneObject::SceneObject(std::string name) : _name(std::move(name)) {}

SceneObject::~SceneObject() = default;

// _active starts out false, so RefreshActivity after linking sees a change exactly when the parent
// is active or absent.
SceneObject* SceneObject::Create(std::string name, SceneObject* parent) {
    auto* object = new SceneObject(std::move(name));
    object->Link(parent);
    object->RefreshActivity();
    return object;
}

void SceneObject::Destroy(float delay) {
    World::Doom(*this, delay);
}

void SceneObject::DestroyChildren() {
    for (SceneObject* child : _children) child->Destroy();
}

std::string SceneObject::Path() const {
    return _parent ? _parent->Path() + "/" + _name : _name;
}

void SceneObject::SetLayer(std::string layer) {
    if (layer == _layer) return;
    _layer = std::move(layer);
    Notify(&Component::OnLayerChanged);
}

void SceneObject::SetActive(bool active) {
    if (active == _activeSelf) return;
    _activeSelf = active;
    if (_parent) _parent->Notify(&Component::OnChildrenChanged);
    RefreshActivity();
}

// The whole subtree changes state before any callback runs, so that a parent's OnEnable finds its children active.
void SceneObject::RefreshActivity() {
    std::vector<Component*> affected;
    SpreadActivity(affected);
    for (Component* component : affected) component->Refresh();
}

void SceneObject::SpreadActivity(std::vector<Component*>& affected) {
    const bool active = _activeSelf && (!_parent || _parent->_active);
    // A child's state depends only on its own switch and on this result, so an unchanged result
    // leaves everything below unchanged and the walk stops here.
    if (active == _active) return;
    _active = active;
    for (const auto& component : _components) {
        if (!active) component->StopAllRoutines();
        affected.push_back(component.get());
    }
    for (SceneObject* child : _children) child->SpreadActivity(affected);
}

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
    if (parent == _parent) return;
    if (parent && parent->IsWithin(*this)) throw std::logic_error(_name + " cannot be put below itself");

    // Has to be read before the links change, because a stale pose would then be computed from the
    // new parent.
    const Pose world = WorldPose();
    // What is detached from something that survives scene loads goes on surviving them.
    for (const SceneObject* above = _parent; above; above = above->_parent) _kept = above->_kept;
    Unlink();
    Link(parent);
    if (keep == Keep::WorldPose) _local = parent ? parent->WorldPose().Unapply(world) : world;
    MarkMoved();
    NotifyReparented();
    RefreshActivity();
}

std::vector<SceneObject*>& SceneObject::Siblings() const {
    return _parent ? _parent->_children : World::MutableRoots();
}

void SceneObject::Link(SceneObject* parent) {
    _parent = parent;
    Siblings().push_back(this);
    if (_parent) _parent->Notify(&Component::OnChildrenChanged);
}

void SceneObject::Unlink() {
    std::erase(Siblings(), this);
    // _parent is cleared before the old parent is told, so its callbacks find the object already
    // detached.
    if (_parent) std::exchange(_parent, nullptr)->Notify(&Component::OnChildrenChanged);
}

int SceneObject::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void SceneObject::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    // Taken out first, so the limit is the count of the others: of three siblings, index 10
    // becomes 2, the last place.
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
    if (_parent) _parent->Notify(&Component::OnChildrenChanged);
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

SceneObject* SceneObject::Find(std::string_view name) const {
    return FindNearest(_children, name);
}

void SceneObject::Notify(void (Component::*callback)()) {
    // Goes by index because a callback may add components, which can move the vector's storage.
    // Components not yet created or already finished are passed over.
    for (size_t i = 0; i < _components.size(); ++i)
        if (Component& component = *_components[i]; component._created && !component._finished) (component.*callback)();
}

void SceneObject::NotifyReparented() {
    Notify(&Component::OnReparented);
    for (SceneObject* child : _children) child->NotifyReparented();
}

void SceneObject::SetLocalPose(const Pose& pose) {
    if (pose == _local) return;
    // Setting a new position cancels the object's own step motion, so it is not drawn gliding
    // there. SetStepMotion must therefore come after the pose is written.
    if (pose.Position != _local.Position) _movedInStep = -1;
    _local = pose;
    MarkMoved();
}

void SceneObject::SetPosition(Vec2 position) {
    SetLocalPosition(_parent ? _parent->WorldPose().Unapply(position) : position);
}

void SceneObject::SetRotation(float degrees) {
    SetLocalRotation(_parent ? _parent->WorldPose().Unapply(Pose{.Rotation = degrees}).Rotation : degrees);
}

void SceneObject::SetPositionAndRotation(Vec2 position, float degrees) {
    const Pose world{position, degrees};
    const Pose local = _parent ? _parent->WorldPose().Unapply(world) : world;
    SetLocalPose({local.Position, local.Rotation, _local.Scale});
}

// Everything below a stale object is stale too, so the walk can stop at one.
void SceneObject::MarkMoved() {
    // OnMoved therefore comes once, and not again until the world pose has been read.
    if (std::exchange(_worldIsStale, true)) return;
    for (SceneObject* child : _children) child->MarkMoved();
    if (_watchesMoves) Notify(&Component::OnMoved);
}

const Pose& SceneObject::RefreshWorldPose() const {
    // Asking the parent refreshes it first if needed, so no object is fresh below a stale one,
    // which MarkMoved relies on.
    _world = _parent ? _parent->WorldPose().Apply(_local) : _local;
    _worldIsStale = false;
    return _world;
}

void SceneObject::SetStepMotion(Vec2 movement, float turn) {
    _stepMovement = movement;
    _stepTurn = turn;
    _movedInStep = Time::Step();
}

// The motion comes from the nearest object at or above this one that moved in the current step;
// without one, the world pose is used as it is.
Pose SceneObject::DrawnPose() const {
    const SceneObject* mover = this;
    while (mover && mover->_movedInStep != Time::Step()) mover = mover->_parent;
    Pose pose = WorldPose();
    if (!mover) return pose;

    // At a step fraction of 0.25, back is -0.75, so after a movement of 4 the object is drawn 3
    // short of its pose. At a fraction of 1 it would be drawn exactly there.
    const float back = Time::StepFraction() - 1;
    const float turn = mover->_stepTurn * back;
    // An object below the mover swings around the mover's position, as if rigidly attached to it.
    pose.Position = mover->Position() + mover->_stepMovement * back + Rotated(pose.Position - mover->Position(), turn);
    pose.Rotation += turn;
    return pose;
}

Component* SceneObject::Attach(const TypeInfo& type, bool enabled) {
    static uint64_t nextAge = 0;
    if (!type.IsComponent || !type.Create) throw std::logic_error(type.Name + " cannot be added to an object");

    Component* component = _components.emplace_back(static_cast<Component*>(type.Create())).get();
    component->_object = this;
    component->_type = &type;
    component->_age = nextAge++;
    component->_enabled = enabled;
    _watchesMoves |= component->Overrides(Callback::Moved);
    return component;
}

// Adds what the type needs first, recursively. Only a component of exactly the needed type counts
// as present; a derived one does not.
Component* SceneObject::Add(const TypeInfo& type) {
    for (const auto needed : type.Needs)
        if (std::ranges::none_of(_components, [&](const auto& present) { return present->_type == &needed(); }))
            Add(needed());
    Component* component = Attach(type, true);
    component->Refresh();
    return component;
}

bool SceneObject::Invoke(std::string_view operation, const Value& argument) {
    SceneReader reader(*this);
    bool found = false;
    for (size_t i = 0; i < _components.size(); ++i) {
        Component* component = _components[i].get();
        // The cast to void* gives the address of the complete component, which may differ from
        // that of its Component base.
        found |= component->_type->Invoke(dynamic_cast<void*>(component), operation, argument, reader);
    }
    return found;
}

void SceneObject::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error(fmt::format("{} has no {}", Path(), TypeName(type)));
}

} // namespace tarnhold
