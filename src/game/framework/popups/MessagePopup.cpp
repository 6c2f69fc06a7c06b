/*
 * Blanks the title and the message whenever the popup is enabled, so that no earlier text remains.
 */
#include "game/framework/popups/MessagePopup.h"

#include "engine/ui/Label.h"

namespace tarnhold {

DESCRIBE(MessagePopup) {
    FIELDS(Title, MessageText);
    OPERATIONS(Accept);
}

void MessagePopup::OnEnable() {
    Title->Text.clear();
    MessageText->Text.clear();
}

} // namespace tarnhold
