#pragma once

#include "engine/scene/Component.h"

namespace tarnhold {

/// Anchors its rectangle, whose parent fills the screen, to the part that no notch or rounded corner hides.
class SafeAreaPanel final : public Component {
public:
    static void Describe(Schema<SafeAreaPanel>& schema);

    void Refresh();
    /// The device's, in screen pixels.
    static Rect GetSafeArea();
    /// `area` is in screen pixels.
    void ApplySafeArea(Rect area);

    /// False spans the whole screen along that axis.
    bool ConformX = true;
    bool ConformY = true;

private:
    void OnCreate() override { Refresh(); }
    void OnUpdate() override { Refresh(); }

    Rect _lastSafeArea;
    Vec2 _lastScreenSize{0};
};

} // namespace tarnhold
