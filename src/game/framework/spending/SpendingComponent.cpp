/*
 * Gives the price buttons their common course: they listen for clicks while enabled, take their
 * tint from the subclass's `LooksAffordable`, and pass their offer to the shared confirmation. A
 * player who cannot pay is steered to the kingdom, where a routine fires `OnStoreWanted` once that
 * state is reached. `SetUp` must come before the first press, since it supplies the popups that a
 * press uses.
 */
#include "game/framework/spending/SpendingComponent.h"

#include "engine/Widgets.h"
#include "game/framework/popups/ErrorMessagePopup.h"
#include "game/framework/spending/PaymentConfirmationPopup.h"
#include "game/framework/state/StateManager.h"
#include "game/framework/text/TranslationService.h"
#include "game/online/backend/PlayFabManager.h"

namespace tarnhold {
namespace {

constexpr double PauseBeforeTheStore = 0.05;

/// However slow the frames are, the screen that is being left must have handed over to the kingdom first.
Routine GoToStoreFromKingdom() {
    co_await Seconds(PauseBeforeTheStore);
    co_await Until([] {
        const GameState state = StateManager::Instance->CurrentState;
        // `ExitKingdom` counts too, so the wait also ends if the kingdom is already being left
        // when the state is looked at.
        return state == GameState::Kingdom || state == GameState::ExitKingdom;
    });
    SpendingComponent::OnStoreWanted();
}

} // namespace

DESCRIBE(SpendingComponent) {
    schema.Needs<Button>();
    FIELDS(_buttonText, _enoughColor, _notEnoughColor);
    OPERATIONS(Pressed);
}

void SpendingComponent::OnEnable() {
    // Tied to enabling and undone in `OnDisable`, so a button that is hidden and shown again still
    // reacts once to a click.
    Object().Require<Button>().OnClick.Subscribe(this, [this] { Pressed(); });
}

void SpendingComponent::OnDisable() {
    Object().Require<Button>().OnClick.Unsubscribe(this);
}

void SpendingComponent::SetUp(PaymentConfirmationPopup* confirmPopup, ErrorMessagePopup* errorMessagePopup, int cost,
                              PurchaseSucceeded onPurchaseSuccess, PurchaseFailed onPurchaseFail,
                              const std::string& sourceId, const std::string& purchaseDescription) {
    _confirmPopup = confirmPopup;
    _errorMessagePopup = errorMessagePopup;
    _cost = cost;
    OnPurchaseSuccess = std::move(onPurchaseSuccess);
    OnPurchaseFail = std::move(onPurchaseFail);
    _productType = sourceId;
    _purchaseDescription = purchaseDescription;
    // Comes last, because `LooksAffordable` reads the cost stored above.
    Recolour();
}

void SpendingComponent::Recolour() {
    Object().Require<Image>().Tint = LooksAffordable() ? _enoughColor : _notEnoughColor;
}

bool SpendingComponent::CheckConnection() {
    if (PlayFabManager::HasServerConnection()) return true;
    _errorMessagePopup->ShowPopup(LocalizationKey::NoServerConnection);
    return false;
}

std::string SpendingComponent::ConfirmText() const {
    return Translate(LocalizationKey::ConfirmPurchaseDescription, _purchaseDescription);
}

void SpendingComponent::AskToConfirm(CurrencyType currency, const std::string& inventoryItemId) {
    // The callbacks are copied, not moved, so the same button can ask again after a purchase or a
    // refusal.
    _confirmPopup->Show(_cost, OnPurchaseSuccess, OnPurchaseFail, _productType, currency, ConfirmText(),
                        inventoryItemId);
}

void SpendingComponent::SendToStore() {
    StateManager& state = *StateManager::Instance;
    if (state.CurrentState == GameState::Store) return;
    state.ChangeNextState(NextGameState::ToKingdom);
    // On the state manager, because the button is hidden together with its screen.
    state.StartRoutine(GoToStoreFromKingdom());
}

} // namespace tarnhold
