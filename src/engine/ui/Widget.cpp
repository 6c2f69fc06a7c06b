/*
 * Finds the object's rectangle on first use, adding one if needed, and remembers it.
 */
#include "engine/ui/Widget.h"

namespace tarnhold {

DESCRIBE(Widget) {
    schema.Needs<UiRect>();
}

UiRect& Widget::Frame() const {
    if (!_frame) _frame = Object().Get<UiRect>();
    if (!_frame) _frame = Object().Add<UiRect>();
    return *_frame;
}

} // namespace tarnhold
