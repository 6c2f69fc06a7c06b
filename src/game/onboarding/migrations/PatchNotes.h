#pragma once

#include "engine/scene/Asset.h"
#include "game/framework/text/TextKey.h"

namespace tarnhold {

/// What a returning player is told about the versions that their save skipped.
class PatchNotes final : public Asset {
public:
    static void Describe(Schema<PatchNotes>& schema);

    /// The lines of each migration step that has any, by its code, in the player's language.
    OrderedMap<std::string, std::vector<TextKey>> Notes;
};

} // namespace tarnhold
