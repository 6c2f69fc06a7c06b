/*
 * Sets a bubble's text and switches its object; `Wipe` empties the text but leaves the bubble's
 * visibility alone.
 */
#include "game/onboarding/dialogue/DialogueBox.h"

#include "engine/ui/Label.h"

namespace tarnhold {

DESCRIBE(DialogueBox) {
    FIELDS(_text);
}

void DialogueBox::Show(std::string text) {
    _text->Text = std::move(text);
    Object().SetActive(true);
}

void DialogueBox::Hide() {
    Object().SetActive(false);
}

void DialogueBox::Wipe() {
    _text->Text.clear();
}

} // namespace tarnhold
