#pragma once

#include "core/Enum.h"

namespace tarnhold {

NAMED_ENUM(IslandTheme, None = -1, Grass, Winter, Autumn);

namespace IslandThemeExtensions {

/// Whether the value names a theme that can be shown.
inline bool IsValid(IslandTheme theme) {
    return theme != IslandTheme::None && IsDefined(theme);
}

/// A theme for a computer opponent: grass or winter, never autumn, whatever the argument.
IslandTheme GetRandomTheme(IslandTheme ignored = IslandTheme::None);

} // namespace IslandThemeExtensions

} // namespace tarnhold
