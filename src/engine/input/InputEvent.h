#pragma once

#include "core/Math.h"

#include <string>
#include <variant>

namespace tarnhold {

/// The keys that the game listens to. `Back` is a phone's back button, and Escape on a keyboard.
enum class InputKey { Back, Enter, Backspace, Delete, Left, Right, Home, End };

/// The primary pointer is the left mouse button or the first finger. Positions are screen pixels, origin bottom-left.
struct PointerMoved {
    Vec2 Position;
};

struct PointerPressed {
    Vec2 Position;
};

struct PointerReleased {
    Vec2 Position;
};

/// Notches turned; positive y is away from the player, positive x to the right.
struct WheelTurned {
    Vec2 Notches;
};

struct KeyPressed {
    InputKey Which;
};

/// Typed or pasted characters, in UTF-8.
struct TextTyped {
    std::string Characters;
};

using InputEvent = std::variant<PointerMoved, PointerPressed, PointerReleased, WheelTurned, KeyPressed, TextTyped>;

} // namespace tarnhold
