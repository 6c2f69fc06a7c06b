#pragma once

#include "core/Enum.h"

namespace tarnhold {

/// `Start` is the left or the top; for text it is the side on which the text's own script begins.
/// `Stretch` spreads a group's children along its direction, and widens them across it.
NAMED_ENUM(Alignment, Start, Center, End, Stretch);

/// The share of the spare room that goes before the content.
constexpr float LeadingShare(Alignment alignment) {
    return alignment == Alignment::Start ? 0.0f : alignment == Alignment::End ? 1.0f : 0.5f;
}

} // namespace tarnhold
