#include "game/kingdom/store/ui/SoftCurrencyProductUIController.h"

#include "engine/Widgets.h"
#include "game/castle/items/ItemDataStore.h"
#include "game/framework/core/Utility.h"
#include "game/framework/resources/ResourceManager.h"
#include "game/framework/save/SaveLoadManager.h"
#include "game/kingdom/store/ProductManager.h"
#include "game/kingdom/store/StoreGoods.h"

namespace tarnhold {

DESCRIBE(SoftCurrencyProductUIController) {
    FIELDS(_nameText, _priceText, _remainingTimeText, _picture, _purchaseButton, _boughtPicture, _onPurchased);
    OPERATIONS(OnButtonClicked);
}

void SoftCurrencyProductUIController::OnEnable() {
    ProductManager& products = *ProductManager::Instance;
    products.OnSoftCurrencyOfferStarted.Subscribe(this, &SoftCurrencyProductUIController::ShowOffer);
    products.OnSoftCurrencyOfferRemainingTimeChanged.Subscribe(
        this, [this](TimeSpan remaining) { _remainingTimeText->Text = Utility::GetPrettyTime(remaining); });
    SaveLoadManager::OnRecordsReplaced.Subscribe(
        this, [this] { ShowOffer(ProductManager::Instance->CurrentSoftCurrencyProductOffer()); });
    ShowOffer(products.CurrentSoftCurrencyProductOffer());
}

void SoftCurrencyProductUIController::OnDisable() {
    SaveLoadManager::OnRecordsReplaced.Unsubscribe(this);
    if (!ProductManager::Instance) return;
    ProductManager::Instance->OnSoftCurrencyOfferStarted.Unsubscribe(this);
    ProductManager::Instance->OnSoftCurrencyOfferRemainingTimeChanged.Unsubscribe(this);
}

void SoftCurrencyProductUIController::OnUpdate() {
    _purchaseButton->Interactable = ResourceManager::Instance->HasEnoughResource(ResourceType::Gold, _cost);
}

void SoftCurrencyProductUIController::ShowOffer(const SoftCurrencyProductOffer& offer) {
    const StoreGoods goods = GoodsOf(offer.Product);
    const auto* item = std::get_if<InventoryGoods>(&goods);
    const BaseItemData* data = item ? ItemDataStore::Reference().ItemData(item->Type, item->Item) : nullptr;

    _cost = offer.SoftCurrencyCost;
    _nameText->Text = data ? data->GetLocalizedName() : "";
    _priceText->Text = fmt::format("{}<sprite=30>", _cost);
    _picture->Sprite = offer.HasBeenPurchased ? _boughtPicture : offer.Sprite;
    _purchaseButton->Object().SetActive(!offer.HasBeenPurchased);
}

void SoftCurrencyProductUIController::OnButtonClicked() {
    ProductManager& products = *ProductManager::Instance;
    const SoftCurrencyProductOffer offer = products.CurrentSoftCurrencyProductOffer();
    if (offer.HasBeenPurchased) return;
    if (!ResourceManager::Instance->TakeResource(ResourceType::Gold, offer.SoftCurrencyCost,
                                                 ResourceManager::PurchaseSource, "SoftCurrencyOffer"))
        return;
    products.OnSoftCurrencyProductPurchased(offer.Product);
    ShowOffer(products.CurrentSoftCurrencyProductOffer());
    _onPurchased();
}

} // namespace tarnhold
