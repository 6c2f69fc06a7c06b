#pragma once

#include "engine/scene/SceneObject.h"

namespace tarnhold {

/// A component of which only the first ever created counts: it registers as `Instance` and survives scene loads.
/// A manager with set-up of its own starts its `OnCreate` with `if (!InitializeSingleton()) return;`.
template <class T>
class GenericManager : public Component {
public:
    /// Empty until the first instance is created: `if (Foo::Instance)` asks, and `Foo::Instance->Bar()` throws then.
    static inline Handle<T> Instance;

    void OnCreate() override { InitializeSingleton(); }

protected:
    /// Registers this instance, or destroys its object as a duplicate and answers false. A registered instance counts
    /// even after it has been destroyed.
    virtual bool InitializeSingleton() {
        if (Instance.WasSet()) {
            SetEnabled(false); // The object lasts until the end of the frame, and must not act meanwhile.
            Object().Destroy();
            return false;
        }
        Object().KeepAcrossScenes();
        Instance = static_cast<T*>(this);
        return true;
    }
};

} // namespace tarnhold
