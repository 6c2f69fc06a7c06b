/*
 * Reports changes of a group's own settings to the layout poll, and picks the children that a
 * concrete group arranges.
 */
#include "engine/ui/layout/LayoutGroup.h"

namespace tarnhold {

DESCRIBE(LayoutGroup) {
    schema.Base<Widget>();
    FIELDS(Spacing, Padding, Justify, Align);
}

bool LayoutGroup::PollLayoutChange() {
    return Track(_polled, {Spacing, Padding, Justify, Align});
}

std::vector<UiRect*> LayoutGroup::Items() const {
    std::vector<UiRect*> items;
    for (const SceneObject* child : Object().Children()) {
        // Leaving out a child that is being destroyed closes its gap at once.
        UiRect* rect = child->IsActiveSelf() && !child->IsBeingDestroyed() ? child->Get<UiRect>() : nullptr;
        if (rect && rect->Anchor.InFlow) items.push_back(rect);
    }
    return items;
}

} // namespace tarnhold
