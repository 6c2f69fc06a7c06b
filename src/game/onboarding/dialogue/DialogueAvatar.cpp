/*
 * Switches one side of the canvas between speaking, listening and hidden.
 */
#include "game/onboarding/dialogue/DialogueAvatar.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace tarnhold {

DESCRIBE(DialogueAvatar) {
    FIELDS(_frame, _portrait, _name, _darken);
}

void DialogueAvatar::Show(Sprite portrait, std::string name) {
    _portrait->Sprite = portrait;
    // Undoes the tint of an earlier `Dark`.
    _portrait->Tint = Color::White();
    _portrait->Object().SetActive(true);
    _frame->SetActive(!name.empty());
    _name->Rich = false;
    _name->Text = std::move(name);
}

void DialogueAvatar::Dark() {
    // With `_darken` at 0.5, white drops to half brightness; the alpha of 1 keeps the portrait
    // opaque.
    _portrait->Tint = (Color::White() * (1 - _darken)).WithAlpha(1);
    _frame->SetActive(false);
}

void DialogueAvatar::Hide() {
    _portrait->Object().SetActive(false);
    _frame->SetActive(false);
}

} // namespace tarnhold
