/*
 * Turns version text into numbers that compare part by part.
 */
#include "game/onboarding/migrations/MigrationCode.h"

#include "core/Strings.h"

namespace tarnhold {

// Signs and gaps fail too: 0.3.36 gives {0, 3, 36}, while 0.3 and 0.x.36 give none.
std::optional<MigrationCode> ParseMigrationCode(std::string_view text) {
    const auto parts = Split(text, '.');
    MigrationCode code{};
    if (parts.size() != code.size()) return std::nullopt;
    for (size_t i = 0; i < code.size(); ++i) {
        code[i] = ParseInt(parts[i]).value_or(-1);
        if (code[i] < 0) return std::nullopt;
    }
    return code;
}

} // namespace tarnhold
