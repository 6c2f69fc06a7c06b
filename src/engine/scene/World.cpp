/*
 * Holds the object tree's top level and drives its components through start, update phases and
 * destruction. A component waits in `Unstarted` until `RunStarts` marks it as started and offers
 * it to the update lists. Destruction is put off: `Doom` only queues, `RunDestruction` takes out
 * what is due, and the memory goes last, once the update lists have let go of it. Scene changes
 * wait in the same way, from `LoadScene` until `LoadPendingScene`. All of this shares the one
 * `state` object.
 */
#include "engine/scene/World.h"

#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/SceneReader.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/scene/UpdateList.h"

namespace tarnhold {
namespace {

struct DoomedObject {
    Handle<SceneObject> Object;
    double Time;
};

struct State {
    std::vector<SceneObject*> Roots;
    std::array<UpdateList, 3> Phases{UpdateList(Callback::PhysicsStep, &Component::OnPhysicsStep),
                                     UpdateList(Callback::Update, &Component::OnUpdate),
                                     UpdateList(Callback::LateUpdate, &Component::OnLateUpdate)};
    std::vector<Handle<Component>> Unstarted;
    std::vector<DoomedObject> DoomedObjects;
    std::vector<Handle<Component>> DoomedComponents;
    /// Destroyed and out of the tree, but not freed until no update list points at them.
    std::vector<std::unique_ptr<Tracked>> Remains;
    std::string SceneName;
    std::optional<std::string> NextScene;
    Event<> SceneLoaded;
    bool HasFocus = false;
    bool IsQuitting = false;
} state;

// The update lists hold raw pointers, so they are pruned before the memory goes. Pruning after the
// clear would read freed components.
void FreeRemains() {
    if (state.Remains.empty()) return;
    for (UpdateList& phase : state.Phases) phase.Prune();
    state.Remains.clear();
}

} // namespace

void World::LoadScene(std::string name) {
    state.NextScene = std::move(name);
}

bool World::IsLoadingScene() {
    return state.NextScene.has_value();
}

const std::string& World::SceneName() {
    return state.SceneName;
}

Event<>& World::SceneLoaded() {
    return state.SceneLoaded;
}

void World::Quit() {
    state.IsQuitting = true;
}

bool World::IsQuitting() {
    return state.IsQuitting;
}

bool World::HasFocus() {
    return state.HasFocus;
}

const std::vector<SceneObject*>& World::Roots() {
    return state.Roots;
}

std::vector<SceneObject*>& World::MutableRoots() {
    return state.Roots;
}

SceneObject* World::Find(std::string_view name) {
    return FindNearest(state.Roots, name);
}

// A started component goes straight to the phases it overrides. Any other is queued by handle, so
// that it may be destroyed before its start.
void World::Enlist(Component& component) {
    if (component._started) {
        for (UpdateList& phase : state.Phases) phase.Offer(component);
    } else {
        state.Unstarted.emplace_back(&component);
    }
}

void World::Doom(SceneObject& object, float delay) {
    if (object._doomed) return;
    // Only a doom without delay sets the flag, so an object with a delayed one can still be doomed
    // sooner. With a delay of 2 at game time 10 it is due at 12; a second call without delay makes
    // it due at once.
    object._doomed = !(delay > 0);
    state.DoomedObjects.push_back({&object, Time::Now() + (object._doomed ? 0 : delay)});
}

void World::Doom(Component& component) {
    state.DoomedComponents.emplace_back(&component);
}

void World::DestroyNow(SceneObject& object) {
    // Callbacks run first, while the tree is whole. They may take objects out of it, which then live on, or add more.
    object._doomed = true;
    object._activeSelf = false;
    object.RefreshActivity();
    // Each pass works on a fresh list, because a callback may change the tree. The loop ends with
    // a pass that finds no unfinished component left under the object.
    for (bool foundMore = true; foundMore;) {
        foundMore = false;
        for (Component* component : object.GetAllInChildren<Component>(SceneObject::Search::All)) {
            if (component->_finished || !component->Object().IsWithin(object)) continue;
            component->Object()._doomed = true;
            component->Finish();
            foundMore = true;
        }
    }

    object.Unlink();
    std::vector<SceneObject*> tree{&object};
    // The list grows while it is walked, parents before children, hence the index. `Remains` takes
    // ownership of each member, and its components stay with it until `FreeRemains`.
    for (size_t i = 0; i < tree.size(); ++i) {
        SceneObject* member = tree[i];
        tree.insert(tree.end(), member->_children.begin(), member->_children.end());
        member->EndLife();
        for (const auto& component : member->_components) component->EndLife();
        state.Remains.emplace_back(member);
    }
}

void World::LoadPendingScene() {
    if (!state.NextScene) return;
    // The request is cleared first, so a `LoadScene` made by a callback further down is kept for
    // the next call.
    std::string name = *std::exchange(state.NextScene, std::nullopt);
    // Fetched before anything is destroyed: if the scene cannot be read and this throws, the old
    // one still stands.
    const std::vector<ObjectPlan>& plans = TemplateLibrary::Shared().Scene(name);

    // Destroying one object can bring others to the top level.
    const auto isTransient = [](const SceneObject* root) { return !root->_kept; };
    for (auto root = std::ranges::find_if(state.Roots, isTransient); root != state.Roots.end();
         root = std::ranges::find_if(state.Roots, isTransient))
        DestroyNow(**root);
    RunDestruction();

    // Set only now, so callbacks of the old scene still see its own name while it is taken down.
    state.SceneName = std::move(name);
    ObjectBuilder(plans, nullptr).Activate();
    state.SceneLoaded();
}

void World::RunStarts() {
    // An `OnStart` may create components, which land in the emptied queue and get their start in
    // another round of the same call.
    while (!state.Unstarted.empty()) {
        auto batch = std::exchange(state.Unstarted, {});
        // Empty handles must go before the sort, which reads through the pointers.
        std::erase_if(batch, [](const Handle<Component>& component) { return !component; });
        std::ranges::sort(batch, UpdateList::ComesBefore);
        for (Component* component : batch) {
            if (!component->_running || component->_started) continue;
            // Must come before `Enlist`, which would otherwise put the component back into
            // `Unstarted`.
            component->_started = true;
            Enlist(*component);
            RunGuarded(component->_type->Name.c_str(), [&] { component->OnStart(); });
        }
    }
}

// The phase must be one of the three that `State` sets up.
void World::RunPhase(Callback phase) {
    std::ranges::find(state.Phases, phase, &UpdateList::Phase)->Run();
}

void World::RunDestruction() {
    // An entry whose object is already gone counts as due, so that it gets dropped from the queue.
    const auto isDue = [](const DoomedObject& doomed) { return !doomed.Object || doomed.Time <= Time::Now(); };
    // Callbacks may doom more while the queues are worked off, so this repeats until no component
    // is queued and no object is due. Objects with time left go back into the queue and do not
    // keep the loop running.
    while (!state.DoomedComponents.empty() || std::ranges::any_of(state.DoomedObjects, isDue)) {
        for (const Handle<Component>& handle : std::exchange(state.DoomedComponents, {})) {
            Component* component = handle;
            if (!component) continue;
            component->Finish();
            component->EndLife();
            auto& siblings = component->Object()._components;
            // Looked up only after `Finish`, since a position found earlier would not survive a
            // change to the list.
            const auto slot = std::ranges::find(siblings, component, &std::unique_ptr<Component>::get);
            state.Remains.push_back(std::move(*slot));
            siblings.erase(slot);
        }
        for (const DoomedObject& doomed : std::exchange(state.DoomedObjects, {})) {
            if (!isDue(doomed))
                state.DoomedObjects.push_back(doomed);
            else if (doomed.Object)
                DestroyNow(*doomed.Object);
        }
    }
    FreeRemains();
}

void World::Broadcast(const std::function<void(Component&)>& call) {
    std::vector<Component*> components = FindAll<Component>();
    std::ranges::sort(components, UpdateList::ComesBefore);
    // An earlier callback may have switched this object off since the list was made, so its
    // activity is checked again.
    for (Component* component : components)
        if (component->Object().IsActive()) RunGuarded(component->_type->Name.c_str(), [&] { call(*component); });
}

void World::SetFocus(bool hasFocus) {
    if (std::exchange(state.HasFocus, hasFocus) == hasFocus) return;
    Broadcast([hasFocus](Component& component) { component.OnFocusChanged(hasFocus); });
}

void World::Clear() {
    // The scene goes before the managers that it may still call, and the oldest manager last.
    while (!state.Roots.empty()) {
        // With roots A (kept), B and C (kept), the order is B, C, A. The search starts afresh each
        // time because destroying a root changes the list.
        const auto transient = std::ranges::find(state.Roots, false, &SceneObject::_kept);
        DestroyNow(transient != state.Roots.end() ? **transient : *state.Roots.back());
    }
    // Has to come before the reset, while the update lists still know their components.
    FreeRemains();
    state = {};
}

} // namespace tarnhold
