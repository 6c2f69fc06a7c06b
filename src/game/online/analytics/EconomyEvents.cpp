/*
 * Reports chests, resources, the store and payments. Public operations that share a shape are thin
 * wrappers round three local helpers: SendChestOffer, SendResourceChange and SendPaymentStep. Each
 * helper asks the gate itself, so the wrappers do not. Player level and balances are read at the
 * moment of sending, so when an operation is called, before or after a payment, decides what its
 * numbers mean.
 */
#include "game/framework/player/PlayerData.h"
#include "game/framework/resources/PlayerResourceData.h"
#include "game/kingdom/chests/ChestRewardClaimType.h"
#include "game/kingdom/chests/ChestRewardPosition.h"
#include "game/kingdom/chests/ChestType.h"
#include "game/kingdom/rewards/RewardItemBase.h"
#include "game/kingdom/store/ProductManager.h"
#include "game/kingdom/store/records/StoreProduct.h"
#include "game/online/analytics/AnalyticsManager.h"
#include "game/online/analytics/AnalyticsSinks.h"
#include "game/online/analytics/DeveloperAnalytics.h"
#include "game/online/backend/PlayFabManager.h"
#include "game/online/features/FeaturePayloads.h"

namespace tarnhold {

// The chest, resource, store and payment events of `AnalyticsManager`.

namespace {

using enum GameAnalyticsEvent;
using ChestRewards = std::vector<AnalyticsManager::ChestReward>;

// Gems and Gold are plain functions so that SendPaymentStep can take either as a pointer.
int Gems() {
    return PlayerResourceData::Current().Gems();
}

int Gold() {
    return PlayerResourceData::Current().Gold;
}

int Level() {
    return PlayerData::Current().PlayerLevel;
}

// One match is enough, so a grant marked in only its type or its id is still left out. The
// comparison is exact: "cheat" in small letters would be reported.
bool IsCheat(const std::string& sourceType, const std::string& sourceId) {
    return sourceType == DeveloperAnalytics::CheatSource || sourceId == DeveloperAnalytics::CheatSource;
}

// Counts down to the end of the offer and is not clamped: 90 seconds before the end gives 90, and
// 10 seconds after it gives -10.
double RemainingSeconds(const SoftCurrencyProductOffer& offer) {
    return (offer.EndTime() - Clock::Now()).TotalSeconds();
}

// Keeps the order of the offer and any duplicates; no rewards give an empty list.
Value ListOf(const ChestRewards& rewards) {
    Value list = Value::List();
    for (const auto& reward : rewards)
        list.Add(Value::Map({{"ClaimType", NameOf(reward.ClaimType)}, {"Id", reward.Id}}));
    return list;
}

// Sends the whole offer as one backend event, then counts the offer and each reward separately.
// Three rewards make one backend event, one social event and four design events; an empty offer
// makes one design event. The perReward template must take the reward's id as its only part.
void SendChestOffer(const char* name, GameAnalyticsEvent event, GameAnalyticsEvent perReward, ChestType type,
                    const ChestRewards& rewards) {
    if (!AnalyticsManager::ShouldSendAnalytics()) return;
    sinks::SendPlayFabAnalytics(name, {{"ChestType", NameOf(type)},
                                       {"ChestRewards", ListOf(rewards)},
                                       {"CurrentGems", Gems()},
                                       {"PlayerLevel", Level()}});
    sinks::Design(event);
    sinks::Social(sinks::Key(event));
    for (const auto& reward : rewards) sinks::Design(perReward, {reward.Id});
}

void SendResourceChange(const char* name, platform::ResourceFlow flow, const std::string& currency, int amount,
                        const std::string& sourceType, const std::string& sourceId) {
    // Cheat grants are dropped before the gate, so they stay out even when a developer's events
    // are being sent. A change of zero is no change and is not reported.
    if (IsCheat(sourceType, sourceId) || !AnalyticsManager::ShouldSendAnalytics() || amount == 0) return;
    sinks::SendPlayFabAnalytics(name, {{"CurrencyType", currency},
                                       {"CurrencyAmount", amount},
                                       {"CurrencyOriginType", sourceType},
                                       {"CurrencyOriginId", sourceId}});
    // The amount is passed on as it came; flow alone says whether it was gained or spent.
    sinks::Service().Resource(flow, currency, amount, sourceType, sourceId);
}

// The balance comes as a function, not a number, so that it is read only after the gate. As a
// plain argument it would be read in every caller, even when nothing is sent. The balanceKey names
// that number in the backend event, so the two must be chosen together.
void SendPaymentStep(const char* name, GameAnalyticsEvent event, const std::string& productType, const char* balanceKey,
                     int (*balance)()) {
    if (!AnalyticsManager::ShouldSendAnalytics()) return;
    sinks::SendPlayFabAnalytics(name, {{"ProductType", productType}, {balanceKey, balance()}});
    sinks::Design(event, {productType});
}

} // namespace

void AnalyticsManager::SendAnalyticsChestMenuOpen() {
    // Only the analytics service hears of this; there is no backend event.
    if (ShouldSendAnalytics()) sinks::Design(Chest_Menu_Open);
}

void AnalyticsManager::SendAnalyticsChestOpen(ChestType type, const ChestRewards& rewards) {
    SendChestOffer("chest_open", Chest_Open, Chest_Offer_0, type, rewards);
}

void AnalyticsManager::SendAnalyticsChestReroll(ChestType type, const ChestRewards& rewards) {
    SendChestOffer("chest_reroll", Chest_Reroll, Chest_RerollOffer_0, type, rewards);
}

void AnalyticsManager::SendAnalyticsChestRewardPosition(ChestRewardPosition position, ChestRewardClaimType claimType) {
    // Both enum names become parts of the key, position first, so renaming a value starts a new
    // series.
    if (ShouldSendAnalytics()) sinks::Design(Chest_RewardPosition_0_1, {NameOf(position), NameOf(claimType)});
}

void AnalyticsManager::SendAnalyticsChestClaimItem(bool adReward, const RewardItemBase& item) {
    if (!ShouldSendAnalytics()) return;
    // Taken once, so the backend event and the design key name the reward alike.
    const std::string name = item.GetNameKey().Name();
    sinks::SendPlayFabAnalytics("chest_claim", {{"Reward", name}, {"Level", Level()}, {"Gems", Gems()}});
    // Claims by advertisement are counted under their own key; this is the only place where
    // adReward matters.
    sinks::Design(adReward ? Chest_AdClaim_0 : Chest_Claim_0, {name});
}

void AnalyticsManager::SendAnalyticsChest(ChestType type, int rarity, const ChestRewards& rewards) {
    if (!ShouldSendAnalytics()) return;
    sinks::SendPlayFabAnalytics("chest", {{"ChestType", NameOf(type)},
                                          {"ChestRarity", rarity},
                                          {"ChestRewards", ListOf(rewards)},
                                          {"CurrentGems", Gems()}});
}

void AnalyticsManager::SendAnalyticsResourceGained(const std::string& currencyType, int amount,
                                                   const std::string& sourceType, const std::string& sourceId) {
    // Source marks the currency as flowing to the player; spending uses Sink through the same
    // helper.
    SendResourceChange("currency_gained", platform::ResourceFlow::Source, currencyType, amount, sourceType, sourceId);
}

void AnalyticsManager::SendAnalyticsResourceSpent(const std::string& currencyType, int positiveCurrencyAmount,
                                                  const std::string& sourceType, const std::string& sourceId) {
    SendResourceChange("currency_spent", platform::ResourceFlow::Sink, currencyType, positiveCurrencyAmount, sourceType,
                       sourceId);
}

void AnalyticsManager::SendAnalyticsStoreEntered() {
    if (!ShouldSendAnalytics()) return;
    // A copy, so all the fields below describe the same offer. The gate does not check
    // ProductManager, which must exist when the store is entered.
    const SoftCurrencyProductOffer offer = ProductManager::Instance->CurrentSoftCurrencyProductOffer();
    sinks::SendPlayFabAnalytics("store_entered", {{"CurrentGems", Gems()},
                                                  {"CurrentGold", Gold()},
                                                  {"CurrentSoftCurrencyProductRemainingSeconds",
                                                   offer.HasBeenPurchased ? 0.0 : RemainingSeconds(offer)},
                                                  {"CurrentSoftCurrencyProduct", NameOf(offer.Product)},
                                                  {"CurrentSoftCurrencyProductPurchased", offer.HasBeenPurchased},
                                                  {"CurrentSoftCurrencyProductCost", offer.SoftCurrencyCost}});
    sinks::Social(sinks::Key(Store_Entered));
    sinks::Design(Store_Entered);
}

void AnalyticsManager::SendAnalyticsSoftCurrencyOfferPurchased(const SoftCurrencyProductOffer& offer) {
    if (!ShouldSendAnalytics()) return;
    sinks::SendPlayFabAnalytics("gold_offer_purchased",
                                {{"GoldBeforePurchase", int64_t{Gold()} + offer.SoftCurrencyCost},
                                 {"Gems", Gems()},
                                 {"Level", Level()},
                                 {"RemainingSeconds", RemainingSeconds(offer)},
                                 {"ProductCost", offer.SoftCurrencyCost},
                                 {"PurchasedProduct", NameOf(offer.Product)}});
    // The cost is the event's value. A float holds whole numbers exactly only up to 16777216,
    // while the backend event above carries the cost unconverted.
    sinks::Design(SoftCurrencyOffer_Purchased_0, {NameOf(offer.Product)}, static_cast<float>(offer.SoftCurrencyCost));
}

void AnalyticsManager::SendBundleAnalytics(const StoreProductFeatureData& featureData, TimeSpan remainingTime) {
    if (!ShouldSendAnalytics()) return;
    sinks::SendPlayFabAnalytics("bundle_purchased",
                                {{"BundleId", featureData.Product ? featureData.Product->GetId() : ""},
                                 {"VariantId", featureData.VariantId},
                                 {"RemainingTime", remainingTime.ToString()}});
}

void AnalyticsManager::SendAnalyticsCouponClaimed(const std::string& bundleId, const std::vector<std::string>& items,
                                                  const std::string& sourceType, const std::string& sourceId) {
    // Leaves out cheat grants by the same rule as resources. The gate also vouches for the
    // PlayFabManager used below.
    if (IsCheat(sourceType, sourceId) || !ShouldSendAnalytics()) return;
    Value body = Value::Map({{"BundleItemID", bundleId}, {"OriginType", sourceType}, {"OriginId", sourceId}});
    // Each item gets a numbered key, from ReceivedItem_0 for the first, so two equal items both
    // stay. An empty list adds no keys.
    for (size_t i = 0; i < items.size(); ++i) body[fmt::format("ReceivedItem_{}", i)] = items[i];
    // Sent directly, because the sink takes a fixed initializer list and this body has as many
    // members as there are items.
    PlayFabManager::Instance->SendAnalyticsEvent("coupon_claimed", std::move(body));
}

void AnalyticsManager::SendAnalyticsHardCurrencyConfirmationShown(const std::string& productType) {
    SendPaymentStep("hc_confirmation_shown", HardCurrency_Confirmation_Shown_0, productType, "CurrentGems", Gems);
}

void AnalyticsManager::SendAnalyticsHardCurrencyConfirmationDeclined(const std::string& productType) {
    SendPaymentStep("hc_confirmation_declined", HardCurrency_Confirmation_Declined_0, productType, "CurrentGems", Gems);
}

void AnalyticsManager::SendAnalyticsHardCurrencyConfirmationConfirmed(const std::string& productType) {
    // The same live balance as in the other steps under another key, true only while the gems have
    // not yet been taken.
    SendPaymentStep("hc_confirmation_confirmed", HardCurrency_Confirmation_Confirmed_0, productType,
                    "GemsBeforePurchase", Gems);
}

void AnalyticsManager::SendAnalyticsInsufficientHardCurrencyPressed(const std::string& productType) {
    // Reports the balance that fell short, together with what the player tried to buy.
    SendPaymentStep("hc_insufficient_pressed", HardCurrency_Insufficient_Pressed_0, productType, "CurrentGems", Gems);
}

void AnalyticsManager::SendAnalyticsSoftCurrencyConfirmationShown(const std::string& productType) {
    // From here on the steps concern gold, so key and function change together.
    SendPaymentStep("sc_confirmation_shown", SoftCurrency_Confirmation_Shown_0, productType, "CurrentGold", Gold);
}

void AnalyticsManager::SendAnalyticsSoftCurrencyConfirmationDeclined(const std::string& productType) {
    SendPaymentStep("sc_confirmation_declined", SoftCurrency_Confirmation_Declined_0, productType, "CurrentGold", Gold);
}

void AnalyticsManager::SendAnalyticsSoftCurrencyConfirmationConfirmed(const std::string& productType) {
    SendPaymentStep("sc_confirmation_confirmed", SoftCurrency_Confirmation_Confirmed_0, productType, "CurrentGold",
                    Gold);
}

void AnalyticsManager::SendAnalyticsInsufficientSoftCurrencyPressed(const std::string& productType) {
    SendPaymentStep("sc_confirmation_pressed", SoftCurrency_Insufficient_Pressed_0, productType, "CurrentGold", Gold);
}

} // namespace tarnhold
