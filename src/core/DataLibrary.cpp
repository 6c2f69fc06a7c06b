/*
 * Gathers YAML entries in one sorted map and resolves an entry by walking down its `base` chain,
 * then laying each entry over its base on the way back.
 */
#include "core/DataLibrary.h"

#include "core/Files.h"
#include "core/Yaml.h"

#include <fmt/core.h>

namespace tarnhold {

DataLibrary::DataLibrary(const std::filesystem::path& folder) {
    for (const auto& file : ListFiles(folder, ".yaml")) Add(LoadYaml(file));
}

void DataLibrary::Add(Value document) {
    if (document.IsNull()) return;
    for (auto& [name, entry] : document.Members()) {
        // Checked before the insertion, because `emplace` would silently keep the older entry.
        if (const Value* first = Find(name))
            entry.Fail(fmt::format("'{}' is also in {}", name, first->Place.File ? *first->Place.File : "code"));
        _entries.emplace(name, std::move(entry));
    }
}

const Value* DataLibrary::Find(std::string_view name) const {
    const auto entry = _entries.find(name);
    return entry == _entries.end() ? nullptr : &entry->second;
}

Value DataLibrary::Resolve(const Value& nameOrMap) const {
    return Resolve(nameOrMap, 0);
}

Value DataLibrary::Resolve(const Value& nameOrMap, int depth) const {
    constexpr int LongestChain = 32;
    // Two entries that name each other as base would recurse without end; the limit turns that
    // into an error.
    if (depth > LongestChain) nameOrMap.Fail("this entry is its own base");

    const Value* entry = nameOrMap.IsText() ? Find(nameOrMap.AsText()) : &nameOrMap;
    if (!entry) nameOrMap.Fail(fmt::format("there is no entry '{}'", nameOrMap.AsText()));
    const Value* base = entry->Find("base");
    if (!base) return *entry;

    Value resolved = Resolve(*base, depth + 1);
    // The entry's members win: weight 3 over a base with weight 1 and price 5 gives weight 3 and
    // price 5.
    resolved.Merge(*entry);
    resolved.Erase("base");
    return resolved;
}

} // namespace tarnhold
