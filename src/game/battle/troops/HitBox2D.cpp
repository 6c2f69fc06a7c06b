/*
 * Makes the six contact and trigger actions available to data.
 */
#include "game/battle/troops/HitBox2D.h"

namespace tarnhold {

DESCRIBE(HitBox2D) {
    FIELDS(ContactBegins, ContactStays, ContactEnds, TriggerEntered, TriggerStays, TriggerLeft);
}

} // namespace tarnhold
