/*
 * Checks the safe area every frame and moves the anchors only when it or the screen size has
 * changed.
 */
#include "game/framework/screen/SafeAreaPanel.h"

#include "engine/render/Screen.h"
#include "engine/ui/UiRect.h"

namespace tarnhold {

DESCRIBE(SafeAreaPanel) {
    schema.Needs<UiRect>();
    FIELDS(ConformX, ConformY);
}

Rect SafeAreaPanel::GetSafeArea() {
    return Screen::SafeArea();
}

void SafeAreaPanel::Refresh() {
    if (GetSafeArea() == _lastSafeArea && Screen::Size() == _lastScreenSize) return;
    _lastSafeArea = GetSafeArea();
    _lastScreenSize = Screen::Size();
    ApplySafeArea(_lastSafeArea);
}

void SafeAreaPanel::ApplySafeArea(Rect area) {
    // Pixels become fractions of the screen: a left edge at 100 of 2000 gives 0.05.
    const Vec2 low = area.Min / Screen::Size(), high = area.Max / Screen::Size();
    const Vec2 min(ConformX ? low.x : 0, ConformY ? low.y : 0), max(ConformX ? high.x : 1, ConformY ? high.y : 1);
    // A negative fraction leaves the old anchors until the next change.
    if (std::min({min.x, min.y, max.x, max.y}) >= 0) Object().Require<UiRect>().Anchor = Anchor::Spanning(min, max);
}

} // namespace tarnhold
