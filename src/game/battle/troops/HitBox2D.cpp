#include "game/battle/troops/HitBox2D.h"

namespace tarnhold {

DESCRIBE(HitBox2D) {}

} // namespace tarnhold
