#pragma once

#include "core/Math.h"

/// The surface that the game is laid out on, in pixels from the lower left corner. The window keeps it up to date;
/// without one it measures 1280x720 until told otherwise.
namespace tarnhold::Screen {

/// The screen that interface art is drawn for.
inline constexpr Vec2i ReferenceSize{1280, 720};
/// The least room that a screen canvas has, in units: its height is never more than 720 units, so that text keeps its
/// size against the screen's height, and down to 4:3 its width is never less than 960.
inline constexpr Vec2i SmallestInterface{960, 720};

Vec2 Size();
/// The part that no notch or rounded corner hides: all of it on a desktop.
Rect SafeArea();
/// From the window system's coordinates, which start at the top and may be coarser than pixels.
Vec2 FromWindowPoint(Vec2 point);

/// For the window and for tests. Makes the whole screen safe.
void SetSize(Vec2i pixels, float pixelsPerWindowPoint = 1);
void SetSafeArea(const Rect& area);

} // namespace tarnhold::Screen
