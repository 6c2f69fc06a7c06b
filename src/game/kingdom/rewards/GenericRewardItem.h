#pragma once

#include "engine/render/Sprite.h"
#include "game/kingdom/rewards/GenericRewardType.h"

namespace tarnhold {

/// One entry of the rewards popup.
struct GenericRewardItem {
    GenericRewardType Type{};
    int Amount = 0;
    bool ShowAmount = false;
    /// Both may be left empty to keep what the type's template shows. The name is already translated.
    Sprite Icon{};
    std::string Name{};
};

} // namespace tarnhold
