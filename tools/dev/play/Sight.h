#pragma once

#include "core/Math.h"
#include "core/Value.h"

namespace tarnhold {

class SceneObject;

/// What a person in front of the screen can see and reach. Points are the engine's screen pixels.
namespace Sight {

struct Reach {
    Vec2 Point{0};
    /// Why it cannot be tapped; empty when it can.
    std::string Obstacle;
};

struct Target {
    SceneObject* Object;
    Rect Area;
};

/// Scripts count pixels as a screenshot does, from the top.
Vec2 FromPicture(Vec2 point);

std::string State();
/// The objects of that name ("Name" or "Above/Name") that are on the screen.
std::vector<Target> Visible(std::string_view name);
Reach ReachObject(std::string_view name);
/// A label that says just this is preferred to one that says more.
Reach ReachText(const std::string& text);
/// Everything that a tap would work: the interface's controls, and what is tappable in the world behind.
std::vector<Target> Targets();
struct Cut {
    SceneObject* Object;
    /// 0 across, 1 down.
    int Axis;
    /// Pixels out of sight, of the control's length along the axis.
    float Hidden;
    float Length;
};

/// Every control on the screen's canvases, greyed or not, covered or not, that lies partly or wholly outside the window
/// or a frame that clips it, along an axis that no list above it scrolls, or beyond the end of what the lists that do
/// scroll through. A control pushed wholly off the screen is no tap target, so they are taken from one laid-out display
/// list, not from what a tap would reach. What lies under something that takes every tap on the screen, such as a
/// popup's shade, is out of reach anyway, and is left out.
std::vector<Cut> CutOff();
/// Whether a tap here would end the program.
bool WouldQuit(Vec2 point);

/// The state, scene, texts and targets, for `dump`.
Value Describe();

} // namespace Sight

} // namespace tarnhold
