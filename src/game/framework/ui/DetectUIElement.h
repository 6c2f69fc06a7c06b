#pragma once

#include "engine/ui/controls/PointerTarget.h"

namespace tarnhold {

/// Marks an object and all below it as interface: a press there is not a tap on empty space, and closes no panel.
class DetectUIElement final : public PointerTarget {
public:
    static void Describe(Schema<DetectUIElement>& schema);

    void PointerDown();

private:
    void OnPressWithin() override { PointerDown(); }
    bool ClaimsTaps() const override { return false; }
};

} // namespace tarnhold
