/*
 * Fills one reward card and switches it between its free, picked and locked looks. Initialize sets
 * the content and prepares the gem purchase; Unlock, Lock and Select then change the look through
 * ShowLocked, which also decides on the unlock buttons. Buying a reward does not change the card
 * here: that is left to the callback given to Initialize.
 */
#include "game/kingdom/chests/RewardSlot.h"

#include "engine/Widgets.h"
#include "game/framework/popups/PopupManager.h"
#include "game/framework/resources/ResourceManager.h"
#include "game/framework/spending/HardCurrencySpendingComponent.h"
#include "game/framework/text/TranslationService.h"
#include "game/kingdom/chests/RewardUnlockType.h"
#include "game/kingdom/rewards/RewardItemBase.h"
#include "game/online/features/FeatureManager.h"

namespace tarnhold {

namespace {

constexpr Color LockedTint{0.5f, 0.5f, 0.5f, 1};

} // namespace

DESCRIBE(RewardSlot) {
    FIELDS(SlotIndex, HCButton, AdButton, _button, _rewardImage, _rewardNameText, _amountText, _lockImage,
           _selectedMark, _hardCurrencySpendingComponent, _onClaimed);
}

void RewardSlot::Initialize(const RewardItemBase& reward, std::function<void()> onPurchased) {
    const TextKey nameKey = reward.GetNameKey();
    _rewardNameText->Text = Translate(nameKey);
    _rewardImage->Sprite = reward.GetSprite();
    // A single item shows no amount, while three show "+3".
    _amountText->Text = reward.GetRewardAmount() > 1 ? fmt::format("+{}", reward.GetRewardAmount()) : "";

    const PopupManager& popups = *PopupManager::Instance;
    _hardCurrencySpendingComponent->Initialize(popups.PaymentConfirmationPopup, popups.ErrorMessagePopup,
                                               ResourceManager::HardCurrencyCostForChestRewardUnlock(reward),
                                               std::move(onPurchased), {}, nameKey.Name(), Translate(nameKey),
                                               /*inventoryItemId=*/"", /*uniqueOwned=*/false);
}

// Also takes off the mark of an earlier pick, which Lock leaves as it is.
void RewardSlot::Unlock() {
    _button->SetEnabled(true);
    _selectedMark->SetActive(false);
    ShowLocked(false);
}

void RewardSlot::Lock() {
    _button->SetEnabled(false);
    ShowLocked(true);
}

// Leaves the card's own button as it was, enabled or not.
void RewardSlot::Select() {
    _selectedMark->SetActive(true);
    ShowLocked(false);
}

void RewardSlot::ShowLocked(bool locked) {
    _lockImage->SetActive(locked);
    _rewardImage->Tint = locked ? LockedTint : Color::White();
    SetUnlockType();
    // Both buttons go off first, since the offer may have changed since the last showing. If both
    // were shown and only adverts are offered now, the gem button would otherwise stay visible.
    AdButton->SetActive(false);
    HCButton->SetActive(false);
    for (SceneObject* button : _activeButtons) button->SetActive(locked);
}

void RewardSlot::SetUnlockType() {
    // Read at every showing: the feature may arrive from the backend after the screen was made.
    switch (FeatureManager::Instance->GetChestRewardUnlockType()) {
    case RewardUnlockType::Ads: _activeButtons = {AdButton}; break;
    case RewardUnlockType::HC: _activeButtons = {HCButton}; break;
    // Covers Both and any value without a case of its own.
    default: _activeButtons = {AdButton, HCButton}; break;
    }
}

} // namespace tarnhold
