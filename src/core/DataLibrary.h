#pragma once

#include "core/Value.h"

#include <filesystem>
#include <map>

namespace tarnhold {

/// The named entries of all YAML files below a folder. Each file is a map from name to entry; which file holds an
/// entry is only a matter of tidiness, so names are unique across the folder.
class DataLibrary final {
public:
    DataLibrary() = default;
    explicit DataLibrary(const std::filesystem::path& folder);

    /// Adds the entries of one more document.
    void Add(Value document);

    const Value* Find(std::string_view name) const;
    const std::map<std::string, Value, std::less<>>& Entries() const { return _entries; }

    /// A name gives that entry, and a map itself; either is laid over the entry that its `base` key names.
    Value Resolve(const Value& nameOrMap) const;

private:
    Value Resolve(const Value& nameOrMap, int depth) const;

    std::map<std::string, Value, std::less<>> _entries;
};

} // namespace tarnhold
