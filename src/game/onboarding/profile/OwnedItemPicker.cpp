/*
 * Keeps an arrow selector in step with a list that subclasses supply. Enabling, a change of
 * language and a change in the list's length all lead to `UpdateUI`, which draws through
 * `ShowSelected`.
 */
#include "game/onboarding/profile/OwnedItemPicker.h"

#include "engine/Widgets.h"
#include "game/framework/text/TranslationService.h"

namespace tarnhold {

DESCRIBE(OwnedItemPicker) {
    schema.Base<BaseSelectPanelController>();
}

void OwnedItemPicker::OnEnable() {
    if (const int current = FindCurrent(); current < GetMaxLength()) _selectedIndex = current;
    UpdateUI();
    TranslationService::Instance->OnLanguageChanged.Subscribe(this, &OwnedItemPicker::UpdateUI);
}

void OwnedItemPicker::OnDisable() {
    if (TranslationService::Instance) TranslationService::Instance->OnLanguageChanged.Unsubscribe(this);
}

void OwnedItemPicker::OnUpdate() {
    // Stores the new length while comparing the old one, so growth from 2 to 3 redraws once.
    if (std::exchange(_lastCount, GetMaxLength()) != GetMaxLength()) UpdateUI();
}

void OwnedItemPicker::UpdateUI() {
    ShowArrowsIfThereIsAChoice();
    if (_selectedIndex < GetMaxLength()) ShowSelected();
}

void OwnedItemPicker::Show(Sprite picture, const TextKey& name) {
    _currentImage->Sprite = picture;
    _nameText->Text = Translate(name);
}

} // namespace tarnhold
