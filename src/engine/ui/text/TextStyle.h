#pragma once

#include "core/Enum.h"

namespace tarnhold {

NAMED_ENUM(FontWeight, Regular = 400, Medium = 500, SemiBold = 600, Bold = 700, ExtraBold = 800, Black = 900);

/// All that decides, with the text itself, which letters are where.
struct TextStyle {
    float FontSize = 22;
    float MinFontSize = 16;
    FontWeight Weight = FontWeight::Bold;
    /// Room that the outline needs on every side.
    float Outline = 0;
    bool Wrap = true;
    bool Rich = true;
    bool Strikethrough = false;

    bool operator==(const TextStyle&) const = default;
};

} // namespace tarnhold
