#pragma once

#include "core/Random.h"
#include "engine/scene/Asset.h"

namespace tarnhold {

/// A designer's list of pictures, sounds or the like, to pick from.
template <class T>
class RandomObjectList : public Asset {
public:
    static void Describe(Schema<RandomObjectList>& schema) { FIELDS(_assets); }

    /// Both throw when there is no such entry.
    const T& GetRandom() const { return Random::Decoration().Pick(_assets); }
    const T& GetByIndex(int index) const { return _assets.at(static_cast<size_t>(index)); }

    int Count() const { return static_cast<int>(_assets.size()); }

private:
    std::vector<T> _assets;
};

} // namespace tarnhold
