/*
 * Builds a name by joining a random word from each of two lists, and recognizes such names by how
 * they begin and end.
 */
#include "game/online/matchmaking/NameGenerator.h"

#include "engine/Scene.h"
#include "game/online/backend/PlayFabConfiguration.h"

namespace tarnhold {

DESCRIBE(NameGenerator) {
    FIELDS(_namesPart1, _namesPart2);
}

const NameGenerator& NameGenerator::Reference() {
    return *PlayFabConfiguration::Reference().NameGenerator;
}

void NameGenerator::OnLoaded() {
    // An empty list would leave GetRandomName nothing to pick, so the load fails instead.
    if (_namesPart1.empty() || _namesPart2.empty()) throw std::invalid_argument("each list needs a word");
}

std::string NameGenerator::GetRandomName() const {
    const std::string& first = Random::Rules().Pick(_namesPart1);
    return first + " " + Random::Rules().Pick(_namesPart2);
}

// What lies between the words is not checked: with "Red" and "Fox" listed, "Redder Fox" matches
// too.
bool NameGenerator::IsDefaultName(std::string_view name) const {
    return std::ranges::any_of(_namesPart1, [&](const std::string& word) { return name.starts_with(word); }) &&
           std::ranges::any_of(_namesPart2, [&](const std::string& word) { return name.ends_with(word); });
}

} // namespace tarnhold
