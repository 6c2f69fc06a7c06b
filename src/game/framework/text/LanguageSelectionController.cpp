/*
 * Connects the selection panel to the translation service: enabling it finds the current
 * language's place in the list, and a new selection changes the language, which also tells the
 * texts that listen.
 */
#include "game/framework/text/LanguageSelectionController.h"

#include "game/framework/text/TranslationService.h"

namespace tarnhold {

DESCRIBE(LanguageSelectionController) {
    schema.Base<BaseSelectPanelController>();
}

void LanguageSelectionController::OnEnable() {
    const TranslationService& service = *TranslationService::Instance;
    // The current translation is a reference into this same list, so the pointer difference is its
    // index: 2 for the third entry. A copy would break this.
    _selectedIndex = static_cast<int>(&service.CurrentTranslation() - service.AvailableTranslations().data());
    UpdateUI();
}

void LanguageSelectionController::OnValueChanged() {
    TranslationService& service = *TranslationService::Instance;
    service.ChangeLanguage(service.AvailableTranslations().at(static_cast<size_t>(_selectedIndex)).LanguageType);
}

int LanguageSelectionController::GetMaxLength() const {
    return static_cast<int>(TranslationService::Instance->AvailableTranslations().size());
}

} // namespace tarnhold
