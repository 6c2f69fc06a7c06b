#pragma once

#include "core/Enum.h"

namespace tarnhold {

/// The real-money products that ship with the game. A member's name is its product's id.
NAMED_ENUM(IAPProduct, None, IslandWinterTheme, WoodBlock5, StoneBlock3, IronBlock1, CrystalBlock1,
           HardCurrencyPackSmall1, HardCurrencyPackSmall2, HardCurrencyPackMedium1, HardCurrencyPackMedium2,
           HardCurrencyPackLarge1, HardCurrencyPackLarge2, HardCurrencyPackLarge3, HardCurrencyPackLarge4,
           IslandAutumnTheme, AvatarHalloween1, AvatarHalloween2, HalloweenBundle1, HalloweenBundle2,
           StarterBundle1 = 50, BetaPioneerAvatar, AvatarHoodedQueen1, AvatarYoungKing1);

/// A product's id: its static one if it has one.
inline std::string ProductIdOf(IAPProduct staticId, const std::string& dynamicId) {
    return staticId != IAPProduct::None ? NameOf(staticId) : dynamicId;
}

} // namespace tarnhold
