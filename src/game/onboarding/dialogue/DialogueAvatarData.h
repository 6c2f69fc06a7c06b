#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Asset.h"
#include "game/framework/text/TextKey.h"
#include "game/onboarding/dialogue/Avatar.h"

namespace tarnhold {

/// How a speaker of the story looks and is called.
class DialogueAvatarData final : public Asset {
public:
    static void Describe(Schema<DialogueAvatarData>& schema);

    Avatar AvatarType = Avatar::NoCharacterSelected;
    Sprite Image;
    /// `None` shows no name.
    TextKey NameLocalizationKey;
};

} // namespace tarnhold
