/*
 * Fills one bundle entry with its picture and a count such as "3x"; a later nonzero count shows
 * the label again.
 */
#include "game/kingdom/store/ui/BundleProductUIController.h"

#include "engine/Widgets.h"

namespace tarnhold {

DESCRIBE(BundleProductUIController) {
    FIELDS(_quantityText, _image);
}

void BundleProductUIController::Initialize(int quantity, Sprite sprite) {
    _quantityText->Text = fmt::format("{}x", quantity);
    _quantityText->Object().SetActive(quantity != 0);
    _image->Sprite = sprite;
}

} // namespace tarnhold
