/*
 * Runs purchases for gems and for gold from the button through the confirmation popup to the
 * purse. AskGems and AskGold set up a button with a price, a click opens the question, and the
 * answer ends in one of two callbacks that append to a shared string. That string therefore shows
 * which outcomes came, in which order and how often.
 */
#include "engine/Widgets.h"
#include "game/framework/popups/ErrorMessagePopup.h"
#include "game/framework/popups/PopupManager.h"
#include "game/framework/resources/ResourceManager.h"
#include "game/framework/spending/HardCurrencySpendingComponent.h"
#include "game/framework/spending/PaymentConfirmationPopup.h"
#include "game/framework/spending/SoftCurrencySpendingComponent.h"
#include "game/framework/state/StateManager.h"
#include "game/framework/text/TranslationService.h"
#include "game/kingdom/screen/KingdomStateManager.h"
#include "platform/Platform.h"
#include "support/EngineTest.h"
#include "support/GameTest.h"

namespace tarnhold {
namespace {

class SpendingTest : public GameTest {
protected:
    void SetUp() override {
        StartGame();
        EngineTest::Make("{children: {ForGems: GemButton, ForGold: GoldButton}}");
        ResourceManager::Instance->AddHardCurrency(30, "Test", "Test");
        // Gives the added gems time to arrive before the balance is read as the starting point.
        RunFor(1);
        _gems = Resources().Gems();
        Resources().Gold = 100;
    }

    void AskGems(int cost) {
        World::Find("ForGems")->Require<HardCurrencySpendingComponent>().Initialize(
            &Popup(), PopupManager::Instance->ErrorMessagePopup, cost, Succeeded(), Failed(), "Test", "a skip", "",
            false);
    }
    void AskGold(int cost) {
        World::Find("ForGold")->Require<SoftCurrencySpendingComponent>().Initialize(
            &Popup(), PopupManager::Instance->ErrorMessagePopup, cost, Succeeded(), Failed(), "Test", "bread");
    }
    PurchaseSucceeded Succeeded() {
        return [this] { _outcomes += "Success "; };
    }
    PurchaseFailed Failed() {
        return [this](CurrencyPurchaseFailReason reason) { _outcomes += NameOf(reason) + " "; };
    }

    static PlayerResourceData& Resources() { return PlayerResourceData::Current(); }
    static PaymentConfirmationPopup& Popup() { return *PopupManager::Instance->PaymentConfirmationPopup; }
    static std::string Message() { return World::Find("ErrorMessagePopup/Message")->Require<Label>().Text; }

    int _gems = 0;
    std::string _outcomes;
};

TEST_F(SpendingTest, GemsAreTakenOnceAtThePriceLastShown) {
    AskGems(20);
    Click("ForGems");
    // The price changes while the question is open; the purchase must take 12, not the 20 it was
    // opened with.
    AskGems(12);
    RunFor(1.1);
    Popup().Confirm();
    // Neither a second confirmation nor another click on the button may charge again while the
    // first purchase is under way.
    Popup().Confirm();
    World::Find("ForGems")->Require<Button>().Click();
    EXPECT_EQ(Message(), Translate(LocalizationKey::AlreadyProcessingPurchase));
    EXPECT_TRUE(PopupManager::Instance->PopupsOpen());
    RunFor(1);
    EXPECT_EQ(_outcomes, "Success ");
    EXPECT_EQ(Resources().Gems(), _gems - 12);
    EXPECT_FALSE(PopupManager::Instance->PopupsOpen());
}

TEST_F(SpendingTest, AClosedGemQuestionKeepsItsPriceOutOfTheNextPurchase) {
    AskGems(20);
    Click("ForGems");
    Popup().ClosePopup();
    AskGold(70);
    Click("ForGold");
    RunFor(2);
    Click("AcceptPayment");
    // 100 less 70. A gem price left over from the closed question would have given 80.
    EXPECT_EQ(Resources().Gold, 30);
}

TEST_F(SpendingTest, DecliningAndGoldThatIsGoneAreReportedAndTheColourFollowsThePurse) {
    AskGold(70);
    const Image& face = World::Find("ForGold")->Require<Image>();
    const Color affordable = face.Tint;
    Click("ForGold");
    Click("DeclinePayment");
    Click("ForGold");
    // One less than the price, and only after the question was opened, so the purse has to be
    // checked again on acceptance.
    Resources().Gold = 69;
    Click("AcceptPayment");
    EXPECT_EQ(_outcomes, "UserCancelled Failure ");
    EXPECT_EQ(Resources().Gold, 69);
    EXPECT_NE(face.Tint, affordable);
}

TEST_F(SpendingTest, TooFewGemsLeadToTheStoreFromAnotherScreenEvenOnSlowFrames) {
    KingdomStateManager::Instance->GoToChest();
    RunUntil([] { return StateManager::Instance->CurrentState == GameState::Chest; });
    // One gem more than the player owns.
    AskGems(_gems + 1);
    Click("ForGems");
    // Thirty frames of a quarter second make 7.5 seconds, in few and long steps.
    for (int frame = 0; frame < 30; ++frame) Game().GetEngine().RunFrame(0.25f);
    EXPECT_EQ(StateManager::Instance->CurrentState, GameState::Store);
    // Being led to the store counts neither as a success nor as a failure.
    EXPECT_EQ(_outcomes, "");
}

TEST_F(SpendingTest, NothingIsSoldOffline) {
    AskGold(70);
    Click("ForGold");
    // The connection goes after the question is open, so it is the acceptance that must notice.
    platform::Platform::Get().SetReachable(false);
    Click("AcceptPayment");
    EXPECT_EQ(Message(), Translate(LocalizationKey::NoServerConnection));
    // The question stays open and the gold untouched, so the player can still answer it later.
    EXPECT_NE(Popup().OpenQuestion(), 0);
    EXPECT_EQ(Resources().Gold, 100);
}

} // namespace

} // namespace tarnhold
