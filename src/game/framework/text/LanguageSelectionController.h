#pragma once

#include "game/framework/ui/BaseSelectPanelController.h"

namespace tarnhold {

/// Steps through the languages on offer; each step changes the language at once.
class LanguageSelectionController final : public BaseSelectPanelController {
public:
    static void Describe(Schema<LanguageSelectionController>& schema);

    void UpdateUI() override { ShowArrowsIfThereIsAChoice(); }
    void OnValueChanged() override;
    int GetMaxLength() const override;

private:
    void OnEnable() override;
};

} // namespace tarnhold
