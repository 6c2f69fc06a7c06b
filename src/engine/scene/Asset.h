#pragma once

#include "core/Schema.h"

namespace tarnhold {

/// Designer data from data/config/: loaded on first use and then kept for good, so plain pointers are safe.
/// A field `const Foo*` (or `Foo*`) is written as an asset's name, or in place as a map.
class Asset : public Tracked {
public:
    /// The entry's name; empty for an asset written in place.
    const std::string& AssetName() const { return _assetName; }

    /// Runs once the fields are set. Throw to refuse the data; file and line are added.
    virtual void OnLoaded() {}

    /// Throws `DataError` when there is no such asset or it is no `T`.
    template <class T>
    static T& Load(std::string_view name) {
        return Load<T>(Value(name));
    }
    template <class T>
    static T& Load(const std::same_as<Value> auto& nameOrMap) {
        T* asset = dynamic_cast<T*>(&LoadAny(nameOrMap, TypeName(typeid(T))));
        if (!asset) nameOrMap.Fail(nameOrMap.ToString() + " is no " + TypeName(typeid(T)));
        return *asset;
    }

    /// The names of all assets, sorted.
    static std::vector<std::string> Names();
    /// `defaultType` serves for a map written in place without a `type`.
    static Asset& LoadAny(const Value& nameOrMap, std::string_view defaultType = {});

private:
    std::string _assetName;
};

template <class T>
    requires std::derived_from<T, Asset>
struct Codec<T*> {
    static void Read(T*& target, const Value& value, Reader&) {
        target = value.IsNull() ? nullptr : &Asset::Load<T>(value);
    }
};

} // namespace tarnhold
