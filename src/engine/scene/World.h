#pragma once

#include "engine/scene/SceneObject.h"

namespace tarnhold {

/// All scene objects: those of the loaded scene and those kept across scenes.
class World final {
public:
    /// Replaces the scene by data/scenes/NAME.yaml at the start of the next frame. The caller runs on.
    static void LoadScene(std::string name);
    static bool IsLoadingScene();
    static const std::string& SceneName();
    /// Fires after a new scene's objects have had their `OnCreate`, before their `OnStart`.
    static Event<>& SceneLoaded();

    /// Asks the program to end after this frame.
    static void Quit();
    static bool IsQuitting();
    static bool HasFocus();

    /// The top-level objects.
    static const std::vector<SceneObject*>& Roots();
    /// The nearest object of that name (see `SceneObject::Find`), or null. Slow: for tools and tests.
    static SceneObject* Find(std::string_view name);

    /// Every `T` in the world. Slow: not for every frame.
    template <class T>
    static std::vector<T*> FindAll(SceneObject::Search search = SceneObject::Search::Active) {
        std::vector<T*> matches;
        for (const SceneObject* root : Roots())
            if (root->IsSearched(search)) root->Collect(matches, search);
        return matches;
    }
    template <class T>
    static T* FindFirst(SceneObject::Search search = SceneObject::Search::Active) {
        const auto matches = FindAll<T>(search);
        return matches.empty() ? nullptr : matches.front();
    }

private:
    friend class Component;
    friend class Engine;
    friend class ObjectBuilder;
    friend class SceneObject;

    static std::vector<SceneObject*>& MutableRoots();
    static void Enlist(Component& component);
    static void Doom(SceneObject& object, float delay);
    static void Doom(Component& component);
    static void DestroyNow(SceneObject& object);

    static void LoadPendingScene();
    static void RunStarts();
    static void RunPhase(Callback phase);
    static void RunDestruction();
    static void Broadcast(const std::function<void(Component&)>& call);
    static void SetFocus(bool hasFocus);
    static void Clear();
};

} // namespace tarnhold
