#pragma once

#include <array>
#include <compare>
#include <string>
#include <vector>

namespace tarnhold {

/// A version such as "1.2.3", "1.2" or "2.0.0-beta.4+linux", ordered by the rules of semantic versioning.
class SemanticVersion final {
public:
    /// Missing minor and patch numbers count as 0. Throws `std::invalid_argument`.
    explicit SemanticVersion(std::string_view text);

    std::strong_ordering operator<=>(const SemanticVersion& other) const;
    bool operator==(const SemanticVersion& other) const { return (*this <=> other) == 0; }

private:
    std::array<int, 3> _numbers{};
    std::vector<std::string> _preRelease;
};

} // namespace tarnhold
