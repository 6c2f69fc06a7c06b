/*
 * Registers showing the popup and quitting as operations of its schema.
 */
#include "game/framework/popups/ExitConfirmationPopup.h"

namespace tarnhold {

DESCRIBE(ExitConfirmationPopup) {
    OPERATIONS(ShowPopup, ExitPressed);
}

} // namespace tarnhold
