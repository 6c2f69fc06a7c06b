#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Pose.h"

namespace tarnhold {

/// A named node of the scene tree with a pose and components. The world owns it: keep a `Handle`.
/// Plain pointers to objects and components stay valid until the end of the frame's updates.
class SceneObject final : public Tracked {
public:
    /// An empty, active object. See also `Template::Instantiate`.
    static SceneObject* Create(std::string name, SceneObject* parent = nullptr);
    ~SceneObject() override;

    /// Destroys the object and all below it at the end of this frame, or after `delay` seconds.
    void Destroy(float delay = 0);
    bool IsBeingDestroyed() const { return _doomed; }
    /// Lets this top-level object survive scene loads.
    void KeepAcrossScenes() { _kept = true; }

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// "Root/Child/This".
    std::string Path() const;
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    /// The physics layer; "Default" unless set. Children do not inherit it.
    const std::string& Layer() const { return _layer; }
    void SetLayer(std::string layer);

    /// The object's own switch.
    bool IsActiveSelf() const { return _activeSelf; }
    /// Switched on, like every object above it.
    bool IsActive() const { return _active; }
    void SetActive(bool active);

    enum class Keep { WorldPose, LocalPose };

    SceneObject* Parent() const { return _parent; }
    /// Null moves the object to the top level. It becomes the last child.
    void SetParent(SceneObject* parent, Keep keep = Keep::WorldPose);
    /// Copy the list before a loop that adds or detaches children.
    const std::vector<SceneObject*>& Children() const { return _children; }
    void DestroyChildren();
    int SiblingIndex() const;
    /// Limited to the list's ends. Later siblings are drawn over earlier ones.
    void SetSiblingIndex(int index);
    /// True for the object itself too.
    bool IsWithin(const SceneObject& ancestor) const;
    /// The nearest object of that name below this one, active or not; "A/B" finds a B anywhere below an A.
    SceneObject* Find(std::string_view name) const;

    const Pose& LocalPose() const { return _local; }
    Vec2 LocalPosition() const { return _local.Position; }
    float LocalRotation() const { return _local.Rotation; }
    Vec2 LocalScale() const { return _local.Scale; }
    void SetLocalPose(const Pose& pose);
    void SetLocalPosition(Vec2 position) { SetLocalPose({position, _local.Rotation, _local.Scale}); }
    void SetLocalRotation(float degrees) { SetLocalPose({_local.Position, degrees, _local.Scale}); }
    void SetLocalScale(Vec2 scale) { SetLocalPose({_local.Position, _local.Rotation, scale}); }

    const Pose& WorldPose() const { return _worldIsStale ? RefreshWorldPose() : _world; }
    Vec2 Position() const { return WorldPose().Position; }
    float Rotation() const { return WorldPose().Rotation; }
    Vec2 Scale() const { return WorldPose().Scale; }
    /// The object's own axes in the world, as unit vectors that ignore mirroring.
    Vec2 Up() const { return Rotated({0, 1}, Rotation()); }
    Vec2 Right() const { return Rotated({1, 0}, Rotation()); }
    void SetPosition(Vec2 position);
    void SetRotation(float degrees);
    void SetPositionAndRotation(Vec2 position, float degrees);

    /// Physics tells how far the step just taken has moved this object, so that it is drawn between the two poses.
    void SetStepMotion(Vec2 movement, float turn);
    /// The world pose to draw at.
    Pose DrawnPose() const;

    /// Adds a component. On an active object its `OnCreate` and `OnEnable` run inside the call.
    template <class T>
    T* Add() {
        return static_cast<T*>(Add(TypeOf<T>()));
    }
    Component* Add(const TypeInfo& type);
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    /// The first component that is a `T`, which may be a base class or an interface; null when there is none.
    template <class T>
    T* Get() const {
        for (const auto& component : _components)
            if (T* match = As<T>(*component)) return match;
        return nullptr;
    }
    /// Like `Get`, but throws when there is none.
    template <class T>
    T& Require() const {
        T* match = Get<T>();
        if (!match) ThrowMissing(typeid(T));
        return *match;
    }
    /// Looks on this object and then above it.
    template <class T>
    T* GetInParents() const {
        T* match = Get<T>();
        return match || !_parent ? match : _parent->GetInParents<T>();
    }

    enum class Search { Active, All };

    /// Both look on this object and then, depth first, below it. `Active` passes over children that are switched off.
    template <class T>
    T* GetInChildren(Search search = Search::Active) const {
        if (T* match = Get<T>()) return match;
        for (const SceneObject* child : _children)
            if (T* match = child->IsSearched(search) ? child->GetInChildren<T>(search) : nullptr) return match;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetAllInChildren(Search search = Search::Active) const {
        std::vector<T*> matches;
        Collect(matches, search);
        return matches;
    }

    /// Calls a described operation on every component here that has it. Returns false when none has.
    bool Invoke(std::string_view operation, const Value& argument = {});

private:
    friend class Component;
    friend class ObjectBuilder;
    friend class World;

    explicit SceneObject(std::string name);

    template <class T>
    static T* As(Component& component) {
        if constexpr (std::is_final_v<T>)
            return typeid(component) == typeid(T) ? static_cast<T*>(&component) : nullptr;
        else
            return dynamic_cast<T*>(&component);
    }
    template <class T>
    void Collect(std::vector<T*>& matches, Search search) const {
        for (const auto& component : _components)
            if (T* match = As<T>(*component)) matches.push_back(match);
        for (const SceneObject* child : _children)
            if (child->IsSearched(search)) child->Collect(matches, search);
    }
    bool IsSearched(Search search) const { return search == Search::All || _activeSelf; }
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    /// Attaches a component without any callback.
    Component* Attach(const TypeInfo& type, bool enabled);
    void Link(SceneObject* parent);
    void Unlink();
    std::vector<SceneObject*>& Siblings() const;
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);
    void Notify(void (Component::*callback)());
    void NotifyReparented();
    void MarkMoved();
    const Pose& RefreshWorldPose() const;

    std::string _name;
    std::string _tag;
    std::string _layer = "Default";
    SceneObject* _parent = nullptr;
    std::vector<SceneObject*> _children;
    std::vector<std::unique_ptr<Component>> _components;
    Pose _local;
    mutable Pose _world;
    Vec2 _stepMovement{0};
    float _stepTurn = 0;
    int64_t _movedInStep = -1;
    mutable bool _worldIsStale = true;
    bool _watchesMoves = false;
    bool _activeSelf = true;
    bool _active = false;
    bool _kept = false;
    bool _doomed = false;
};

} // namespace tarnhold
