/*
 * Describes the sorting order, the one field that all drawables share.
 */
#include "engine/render/Drawable.h"

namespace tarnhold {

DESCRIBE(Drawable) {
    FIELDS(SortingOrder);
}

} // namespace tarnhold
