#include "engine/render/SortingGroup.h"

namespace tarnhold {

DESCRIBE(SortingGroup) {
    schema.Base<Drawable>();
    // Listed again to be the field that a bare value stands for.
    FIELDS(SortingOrder, Opacity);
}

} // namespace tarnhold
