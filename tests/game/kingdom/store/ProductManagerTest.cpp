/*
 * Tests the store's products from definition to grant: which ones are accepted, when an offer
 * starts and ends, and what a purchase adds to the save. Most tests start the game, feed handmade
 * products to InitializeProducts and then call the manager as the store would. Products are built
 * from JSON, so fields left out keep the defaults that real data would get. Time limits are tested
 * by moving the clock, followed by a RunFor in which the manager can notice.
 */
#include "game/kingdom/store/ProductManager.h"

#include "core/Json.h"
#include "engine/Widgets.h"
#include "game/castle/inventory/InventoryData.h"
#include "game/castle/inventory/InventoryManager.h"
#include "game/framework/player/PlayerManager.h"
#include "game/framework/popups/PopupManager.h"
#include "game/framework/save/SaveLoadManager.h"
#include "game/framework/state/StateManager.h"
#include "game/kingdom/store/StoreGoods.h"
#include "game/kingdom/store/ui/BundleOfferPopup.h"
#include "support/GameTest.h"

namespace tarnhold {
namespace {

class ProductManagerTest : public GameTest {
protected:
    static ProductManager& Products() { return *ProductManager::Instance; }
    static StoreData& Store() { return StoreData::Current(); }

    /// A dynamic product that is sold under its own id.
    static StoreProduct Product(const std::string& id, std::string_view json = "{}") {
        auto product = FromJson<StoreProduct>(json);
        product.DynamicId = id;
        product.StoreSpecificData = {{StoreType::Google, id}};
        return product;
    }
    // Starts at level 3 and lasts one hour, with 50 gold and 50 gems as its contents. The tests
    // below depend on these figures.
    static StoreProduct TimedBundle(const std::string& id) {
        StoreProduct bundle = Product(id, R"({"Duration": "01:00:00", "LevelUntilOffer": 3})");
        for (const ResourceType type : {ResourceType::Gold, ResourceType::Gems})
            bundle.Resources.push_back({{}, type, {{StoreType::Google, 50}}});
        return bundle;
    }
    // A stack of two at tier 1. The name is not checked here, so a test can pass one that does not
    // exist to get a broken product.
    static StoreItem Banner(const std::string& name) {
        return {{}, {{StoreType::Google, 2}}, 1, name, InventoryItemType::DecorationItem};
    }
};

TEST(StoreProduct, StartsWhenAnyRequirementThatIsSetIsReached) {
    const DateTime now = DateTime::FromDate(2027, 1, 3);
    // A player at level 4 with 10 matches, whose first login was exactly one day ago.
    const OfferContext context{now, now - TimeSpan::FromDays(1), 4, 10};
    // One met requirement is enough, and none set means no start. Level and matches count when
    // equalled, 4 for 4 and 10 for 10, but the time must be exceeded: exactly one day is not yet
    // enough, while 23:59:59 is.
    const std::pair<const char*, bool> cases[] = {
        {"{}", false},
        {R"({"LevelUntilOffer": 4})", true},
        {R"({"LevelUntilOffer": 5, "MatchesPlayedUntilOffer": 11})", false},
        {R"({"LevelUntilOffer": 5, "MatchesPlayedUntilOffer": 10})", true},
        {R"({"TimeFromFirstLoginToOffer": "1.00:00:00"})", false},
        {R"({"TimeFromFirstLoginToOffer": "23:59:59"})", true},
    };
    for (const auto& [json, isMet] : cases)
        EXPECT_EQ(FromJson<StoreProduct>(json).StartingRequirementsAreMet(context), isMet) << json;
}

TEST_F(ProductManagerTest, EveryProductStandsForGoodsThatExist) {
    StartGame();
    // None must have no picture and each other value must have one, so a product added to the enum
    // without goods fails here by name.
    for (const auto product : EnumValues<SoftCurrencyProduct>())
        EXPECT_EQ(bool(PictureOf(GoodsOf(product))), product != SoftCurrencyProduct::None) << NameOf(product);
    for (const auto product : EnumValues<HCPurchasableProduct>())
        EXPECT_EQ(bool(PictureOf(GoodsOf(product))), product != HCPurchasableProduct::None) << NameOf(product);
    for (const StoreProduct& product : Store().StoreProducts)
        for (const StoreItem& item : product.Items) EXPECT_TRUE(PictureOf(GoodsOf(item))) << item.ItemId;
    EXPECT_EQ(platform::Platform::Get().Purchases.Products().size(), Store().StoreProducts.size())
        << "each has a price";
    // A number outside the enum is refused with an exception instead of being mapped to some other
    // goods.
    EXPECT_THROW(GoodsOf(static_cast<HCPurchasableProduct>(35)), std::invalid_argument);
}

TEST_F(ProductManagerTest, ADynamicProductReplacesItsNamesakeAndABrokenOneIsLeftOut) {
    StartGame();
    const auto& statics = Products().PurchaseHandler->StaticStoreProducts;
    // Keeps the id of the product it was copied from, so it takes over that product's place in the
    // list. The changed level shows below that it did.
    StoreProduct replacement = statics[1];
    replacement.LevelUntilOffer = 9;
    StoreProduct impostor = Product("impostor");
    // Has its own id but claims the store id of another product, so a purchase could not be told
    // apart. It must be dropped.
    impostor.StoreSpecificData = statics[0].StoreSpecificData;
    StoreProduct nameless = Product("nameless");
    nameless.StoreSpecificData.clear();
    StoreProduct unknown = Product("unknown");
    unknown.Items = {Banner("NoSuchBanner")};
    // A resource with a currency but no amount for the store.
    const StoreProduct countless = Product("countless", R"({"Resources": [{"CurrencyType": 4}]})");

    Products().PurchaseHandler->InitializeProducts(
        {impostor, replacement, nameless, unknown, countless, Product("new")});
    // One error for each of the four bad products. Of the remaining two, the replacement fills an
    // existing place and "new" adds one, hence the static count plus one.
    EXPECT_EQ(TakeErrors().size(), 4u);
    ASSERT_EQ(Store().StoreProducts.size(), statics.size() + 1);
    EXPECT_EQ(Store().StoreProducts[1].LevelUntilOffer, 9);
}

TEST_F(ProductManagerTest, ABundleWaitsRunsIsOfferedOnceAndExpiresForGood) {
    // The save still holds a running bundle that no product describes. Starting and running the
    // game must cope with it.
    PrepareSave("kingdom", R"({"STORE_DATA": {"ActiveTimedBundles": [{"BundleId": "withdrawn"}]}})");
    StartGame();
    const StoreProduct bundle = TimedBundle("spring");
    Products().PurchaseHandler->InitializeProducts({bundle});
    RunFor(1.1);
    EXPECT_FALSE(Products().TryShowOffer());

    // Reaching level 3 starts the bundle's timer. It is then offered once; the second call finds
    // nothing new to show.
    PlayerData::Current().PlayerLevel = 3;
    RunFor(1.1);
    EXPECT_TRUE(Products().TryShowOffer());
    EXPECT_FALSE(Products().TryShowOffer());
    const SceneObject& popup = PopupManager::Instance->BundleOfferPopup->Object();
    EXPECT_TRUE(popup.IsActive());

    // The clock jumps by the bundle's full duration. The popup must close by itself, and although
    // the level still qualifies, the bundle must not start again.
    Clock::Advance(TimeSpan::FromHours(1));
    RunFor(2.2);
    EXPECT_FALSE(popup.IsActive());
    EXPECT_FALSE(Store().TimerExists(bundle));
    EXPECT_FALSE(Products().ShouldShowBundle(bundle));
}

TEST_F(ProductManagerTest, AnOfferOfAWithdrawnProductIsDrawnAnew) {
    // The saved offer names product 99, which is not among those on offer, so it cannot be kept
    // although its start time is set.
    PrepareSave("kingdom", R"({"STORE_DATA": {"CurrentSoftCurrencyOffer": 99,
                                              "CurrentSoftCurrencyOfferStartTimeStamp": "2027-01-15T11:00:00Z"}})");
    StartGame();
    const SoftCurrencyProductOffer offer = Products().CurrentSoftCurrencyProductOffer();
    const auto* candidate = Products().PurchaseHandler->GetSoftCurrencyOfferProduct(offer.Product);
    // ASSERT, because the price checks below read through this pointer. Both price limits are
    // inclusive.
    ASSERT_TRUE(candidate);
    EXPECT_GE(offer.SoftCurrencyCost, candidate->MinimumPrice);
    EXPECT_LE(offer.SoftCurrencyCost, candidate->MaximumPrice);
}

TEST_F(ProductManagerTest, AnAvatarWithOneItemIsNoBundleButGrantsBoth) {
    StartGame();
    StoreProduct pair = Product("pair", R"({"Avatars": [{"Avatar": 6}]})");
    pair.Items = {Banner("Banner2")};
    Products().PurchaseHandler->InitializeProducts({pair});
    Products().OnPurchase("pair");

    EXPECT_EQ(PlayerData::Current().OwnedAvatars.back(), AvatarType::YoungKing1);
    // The new avatar is owned but not put on: the player keeps the one worn before.
    EXPECT_EQ(PlayerData::Current().CurrentAvatarType, AvatarType::King);
    EXPECT_EQ(InventoryManager::Data().Find(InventoryItemType::DecorationItem, {Decoration::Banner2, 1})->Quantity, 2);
    // Buying the pair does not use it up, so it can still be sold.
    EXPECT_FALSE(Store().ProductHasExpired(pair));
    EXPECT_TRUE(Store().HasPurchases);
}

TEST_F(ProductManagerTest, AGrantIsSavedOnceAndAFailedOneLeavesSavingOn) {
    StartGame();
    StoreProduct broken = Product("broken");
    broken.Items = {Banner("NoSuchBanner")};
    Products().PurchaseHandler->InitializeProducts({TimedBundle("spring")});
    // Put straight into the list, because InitializeProducts would leave out a product whose item
    // does not exist.
    Store().StoreProducts.push_back(broken);
    SaveLoadManager& saves = *SaveLoadManager::Instance;
    const uint64_t version = saves.SaveVersion;

    // The first call fails before there is anything to grant, the second during the grant itself.
    // Neither may write a save.
    EXPECT_THROW(Products().OnPurchase("unknown"), std::invalid_argument);
    EXPECT_THROW(Products().OnPurchase("broken"), DataError);
    // Raises the version by exactly one, which shows both that the failed grants saved nothing and
    // that they did not leave saving switched off.
    saves.Save();
    EXPECT_EQ(saves.SaveVersion, version + 1);
    // The bundle grants gold and gems, yet the version rises by one, so both go into the same
    // save.
    Products().OnPurchase("spring");
    EXPECT_EQ(saves.SaveVersion, version + 2);
}

TEST_F(ProductManagerTest, TheGoldOffersButtonFollowsTheGoldWhileTheStoreIsOpen) {
    PrepareSave("kingdom");
    StartGame();
    Click("StoreButton");
    RunUntil([] { return StateManager::Instance->CurrentState == GameState::Store; });
    const Button& buy = World::Find("GoldOffer/Buy")->Require<Button>();
    // The offer's price is drawn within a range, so the amounts tried are built around it. At a
    // cost of 300 they are 299, 300 and 299: the button must turn on at the exact price and off
    // again, without the store being reopened.
    const int cost = Products().CurrentSoftCurrencyProductOffer().SoftCurrencyCost;
    // As the store's other tiles spend gold or bring it.
    for (const int gold : {cost - 1, cost, cost - 1}) {
        PlayerResourceData::Current().Gold = gold;
        RunFor(0.1);
        EXPECT_EQ(buy.Interactable, gold >= cost) << gold;
    }
}

} // namespace
} // namespace tarnhold
