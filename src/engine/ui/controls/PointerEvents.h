#pragma once

#include "engine/scene/Action.h"
#include "engine/ui/controls/PointerTarget.h"

namespace tarnhold {

/// Binds what the pointer does on a rectangle to operations, with no look of its own.
/// It takes drags only when one of the three drag actions is bound.
class PointerEvents final : public PointerTarget {
public:
    static void Describe(Schema<PointerEvents>& schema);

    Action OnClick;
    Action OnDown;
    Action OnUp;
    Action OnDragStarted;
    Action OnDragged;
    Action OnDragEnded;

    bool IsTappable() const override;

private:
    void OnPointerDown(Vec2) override { OnDown(); }
    void OnPointerUp() override { OnUp(); }
    void OnTap() override { OnClick(); }
    bool WantsDrag(Vec2) const override;
    void OnDragBegin(Vec2) override { OnDragStarted(); }
    void OnDrag(Vec2) override { OnDragged(); }
    void OnDragEnd() override { OnDragEnded(); }
};

} // namespace tarnhold
