/*
 * Fills a product tile with a name that is already translated and a bare number: 500 reads "500",
 * without an "x".
 */
#include "game/kingdom/store/ui/ProductUIController.h"

#include "engine/Widgets.h"
#include "game/framework/text/TranslationService.h"
#include "game/kingdom/store/records/StoreProduct.h"

namespace tarnhold {

DESCRIBE(ProductUIController) {
    FIELDS(_nameText, _quantityText);
}

void ProductUIController::Initialize(const std::string& name, int quantity) {
    _nameText->Text = name;
    _quantityText->Text = std::to_string(quantity);
}

} // namespace tarnhold
