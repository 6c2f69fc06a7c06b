#pragma once

#include <span>
#include <string_view>

namespace tarnhold {

class LevelUpRewards;

/// One link of the chain. It runs on a save whose code is not higher than `Previous`, and leaves it at `Code`.
struct MigrationStep {
    std::string_view Code;
    std::string_view Previous;
    /// Null for a step that only has patch notes.
    void (*Change)(const LevelUpRewards&) = nullptr;
};

/// In running order. A new version appends a step here, and its notes to data/config/patch_notes.yaml.
std::span<const MigrationStep> MigrationSteps();

/// Deletes every stored flag but the two of the social sign-in.
void ResetKeyValueStore();

} // namespace tarnhold
