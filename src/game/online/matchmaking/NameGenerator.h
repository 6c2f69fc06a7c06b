#pragma once

#include <tuple>

#include "engine/scene/Asset.h"

namespace tarnhold {

/// Two-word names for bots and nameless players.
class NameGenerator final : public Asset {
public:
    static void Describe(Schema<NameGenerator>& schema);
    static const NameGenerator& Reference();

    std::string GetRandomName() const;
    /// The first words and the second words.
    auto GetNames() const { return std::tie(_namesPart1, _namesPart2); }

    /// Whether the name begins with one of the first words and ends with one of the second.
    bool IsDefaultName(std::string_view name) const;

private:
    void OnLoaded() override;

    std::vector<std::string> _namesPart1;
    std::vector<std::string> _namesPart2;
};

} // namespace tarnhold
