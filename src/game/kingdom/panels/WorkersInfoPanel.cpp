/*
 * Registers the widgets that the task dialog fills with its numbers.
 */
#include "game/kingdom/panels/WorkersInfoPanel.h"

#include "engine/Widgets.h"

namespace tarnhold {

DESCRIBE(WorkersInfoPanel) {
    FIELDS(Time, Text, Fill, Icon, Count);
}

} // namespace tarnhold
