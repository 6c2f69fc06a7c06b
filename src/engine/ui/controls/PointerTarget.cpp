#include "engine/ui/controls/PointerTarget.h"

namespace tarnhold {

DESCRIBE(PointerTarget) {
    schema.Base<Widget>();
}

} // namespace tarnhold
