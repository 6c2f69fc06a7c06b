#pragma once

#include "engine/scene/Asset.h"

namespace tarnhold {

/// What a returning player is told about the versions that their save skipped.
class PatchNotes final : public Asset {
public:
    static void Describe(Schema<PatchNotes>& schema);

    /// The lines of each migration step that has any, by its code.
    OrderedMap<std::string, std::vector<std::string>> Notes;
};

} // namespace tarnhold
