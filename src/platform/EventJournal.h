#pragma once

#include "core/Value.h"

#include <filesystem>

namespace tarnhold::platform {

/// A local file of events, one JSON object a line. When it is full it replaces its predecessor, which ends in ".old".
class EventJournal final {
public:
    static constexpr uintmax_t LargestFile = 256 << 10;

    explicit EventJournal(std::filesystem::path file) : _file(std::move(file)) {}

    /// Adds the time and the kind to `fields`, and answers whether the event was kept. One that cannot be written is
    /// lost whole, leaving no part of its line.
    bool Append(std::string_view kind, const Value& fields) const;

private:
    std::filesystem::path _file;
};

} // namespace tarnhold::platform
