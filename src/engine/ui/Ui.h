#pragma once

#include "engine/scene/SceneObject.h"

#include <span>

namespace tarnhold {

class Painter;

/// The interface as a whole. Everything but `Draw` works without a window. Points and rectangles are screen pixels.
namespace Ui {

/// The steps of a frame.
void DispatchPointerEvents();
void UpdateLayout();
/// Draws the screen canvases.
void Draw(Painter& painter);

/// Whether the pointer is on something that takes taps, so that the world behind should ignore it.
bool IsPointerOverUi();
/// The object that would get a tap at this point; null when it would reach the world.
SceneObject* TargetAt(Vec2 point);

struct Element {
    SceneObject* Object;
    /// The part of its rectangle that is on the screen and not scrolled away.
    Rect Area;
    /// Whether it keeps taps from what lies below it, and whether a tap on it does something.
    bool TakesTaps;
    bool IsTappable;
};

/// Every element under the point, covered or not, the topmost first.
std::vector<Element> ElementsAt(Vec2 point);
/// Every element that a tap on its centre would reach and work.
std::vector<Element> TapTargets();
/// Of these objects, the one that is drawn over the others; null when none is drawn at all.
SceneObject* Topmost(std::span<SceneObject* const> objects);
/// Nothing for an object that is hidden, scrolled away, off the screen, or has no `UiRect`.
std::optional<Rect> VisibleRect(const SceneObject& object);

/// Works the object's controls as a tap on it would, even when it is covered.
void Click(SceneObject& object);

struct VisibleText {
    SceneObject* Object;
    /// Without tags and pictures.
    std::string Text;
    Rect Area;
    bool IsClipped;
};

/// Every label that shows some text, in drawing order.
std::vector<VisibleText> VisibleTexts();

} // namespace Ui

} // namespace tarnhold
