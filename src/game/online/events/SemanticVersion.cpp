/*
 * Parses a version into three numbers and a list of pre-release parts, and orders versions by the
 * numbers first and those parts second. Build text is dropped, so versions that differ only in it
 * compare equal.
 */
#include "game/online/events/SemanticVersion.h"

#include "core/Strings.h"

#include <algorithm>
#include <stdexcept>

namespace tarnhold {
namespace {

/// Numbers go by value, and come before words.
std::strong_ordering ComparePreRelease(const std::string& a, const std::string& b) {
    const std::optional<int> first = ParseInt(a);
    const std::optional<int> second = ParseInt(b);
    if (first && second) return *first <=> *second;
    if (first || second) return first ? std::strong_ordering::less : std::strong_ordering::greater;
    return a <=> b;
}

} // namespace

SemanticVersion::SemanticVersion(std::string_view text) {
    // The build text goes first because it may hold a dash of its own, as in "1.0.0+linux-7". From
    // "2.0.0-beta.4+linux" this leaves the numbers 2, 0, 0 and the parts "beta" and "4".
    const std::string_view withoutBuild = text.substr(0, text.find('+'));
    const size_t dash = withoutBuild.find('-');
    if (dash != std::string_view::npos) _preRelease = Split(withoutBuild.substr(dash + 1), '.');

    const std::vector<std::string> numbers = Split(withoutBuild.substr(0, dash), '.');
    for (size_t i = 0; i < numbers.size(); ++i) {
        const std::optional<int> number = ParseInt(numbers[i]);
        // The index is checked before the write below, so a fourth number throws.
        if (!number || i >= _numbers.size()) throw std::invalid_argument("Invalid version " + std::string(text));
        _numbers[i] = *number;
    }
}

std::strong_ordering SemanticVersion::operator<=>(const SemanticVersion& other) const {
    if (_numbers != other._numbers) return _numbers <=> other._numbers;
    // A release comes after its pre-releases.
    if (_preRelease.empty() || other._preRelease.empty()) return _preRelease.empty() <=> other._preRelease.empty();
    // Parts are compared in pairs, and a list that runs out first comes first: "beta" < "beta.4" <
    // "beta.11".
    return std::lexicographical_compare_three_way(_preRelease.begin(), _preRelease.end(), other._preRelease.begin(),
                                                  other._preRelease.end(), ComparePreRelease);
}

} // namespace tarnhold
