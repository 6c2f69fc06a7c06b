/*
 * Raises a flag on a press; UIMasterController reads and clears it at the release and then leaves
 * the panels open.
 */
#include "game/framework/ui/DetectUIElement.h"

#include "game/framework/ui/UIMasterController.h"

namespace tarnhold {

DESCRIBE(DetectUIElement) {
    schema.Base<PointerTarget>();
    OPERATIONS(PointerDown);
}

void DetectUIElement::PointerDown() {
    if (UIMasterController::Instance) UIMasterController::Instance->UIElementClicked = true;
}

} // namespace tarnhold
