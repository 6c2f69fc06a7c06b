#pragma once

#include "engine/Scene.h"
#include "engine/render/Sprite.h"
#include "game/framework/player/AvatarType.h"
#include "game/framework/player/IAPProduct.h"
#include "game/framework/text/TextKey.h"

namespace tarnhold {

/// One of the rulers that a player can be.
class AvatarData final : public Asset {
public:
    static void Describe(Schema<AvatarData>& schema);

    /// The product that grants the avatar, if any.
    tarnhold::IAPProduct IAPProduct = tarnhold::IAPProduct::None;
    tarnhold::AvatarType AvatarType = tarnhold::AvatarType::King;
    /// The portrait and its background.
    Sprite AvatarImageUI;
    Sprite AvatarImageBG;
    /// Sits on the throne.
    Template Figure;
    TextKey AvatarNameLocalizationKey;
};

} // namespace tarnhold
