#include "engine/ui/controls/PointerEvents.h"

namespace tarnhold {

DESCRIBE(PointerEvents) {
    schema.Base<PointerTarget>();
    FIELDS(OnClick, OnDown, OnUp, OnDragStarted, OnDragged, OnDragEnded);
}

bool PointerEvents::IsTappable() const {
    return IsActiveAndEnabled() && !(OnClick.IsEmpty() && OnDown.IsEmpty() && OnUp.IsEmpty());
}

bool PointerEvents::WantsDrag(Vec2) const {
    return !(OnDragStarted.IsEmpty() && OnDragged.IsEmpty() && OnDragEnded.IsEmpty());
}

} // namespace tarnhold
