/*
 * Keeps its entries as pairs in one vector, so iteration follows insertion and a lookup scans from
 * the front. Both `at` and `operator[]` go through `Find`; the first throws on a missing key and
 * the second appends one.
 */
#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace tarnhold {

/// A small map that is walked in insertion order. Lookups are linear, and adding may move the entries.
template <class Key, class T>
class OrderedMap {
public:
    using Entry = std::pair<Key, T>;

    OrderedMap() = default;
    // Repeated keys are kept: lookups then see the first, while `erase` removes them all.
    OrderedMap(std::initializer_list<Entry> entries) : _entries(entries) {}

    /// Null when the key is missing.
    const T* Find(const Key& key) const {
        const auto entry = std::ranges::find(_entries, key, &Entry::first);
        return entry == _entries.end() ? nullptr : &entry->second;
    }
    // Casting the const away is allowed because this overload runs only on a map that is not
    // const.
    T* Find(const Key& key) { return const_cast<T*>(std::as_const(*this).Find(key)); }

    T ValueOr(const Key& key, T fallback = {}) const {
        const T* found = Find(key);
        return found ? *found : fallback;
    }

    const T& at(const Key& key) const {
        if (const T* found = Find(key)) return *found;
        throw std::out_of_range("The map lacks the key");
    }
    T& at(const Key& key) { return const_cast<T&>(std::as_const(*this).at(key)); }
    T& operator[](const Key& key) {
        T* found = Find(key);
        // Appending may reallocate, which invalidates references, pointers and iterators obtained
        // earlier.
        return found ? *found : _entries.emplace_back(key, T{}).second;
    }

    bool contains(const Key& key) const { return Find(key) != nullptr; }
    bool erase(const Key& key) {
        return std::erase_if(_entries, [&](const Entry& entry) { return entry.first == key; }) > 0;
    }
    void clear() { _entries.clear(); }
    bool empty() const { return _entries.empty(); }
    size_t size() const { return _entries.size(); }
    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    // Order counts: the same entries inserted in another order compare unequal.
    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<Entry> _entries;
};

} // namespace tarnhold
