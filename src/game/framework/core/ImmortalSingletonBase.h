#pragma once

#include "game/framework/core/GenericManager.h"

namespace tarnhold {

/// The base of every manager: `class Foo final : public ImmortalSingletonBase<Foo>`. It may be placed anywhere in a
/// scene, since it first moves to the top level, where objects can survive scene loads.
template <class T>
class ImmortalSingletonBase : public GenericManager<T> {
protected:
    bool InitializeSingleton() override {
        if (this->Object().Parent()) this->Object().SetParent(nullptr);
        return GenericManager<T>::InitializeSingleton();
    }
};

} // namespace tarnhold
