#include "engine/ui/controls/TapBlocker.h"

namespace tarnhold {

DESCRIBE(TapBlocker) {
    schema.Base<PointerTarget>();
}

} // namespace tarnhold
