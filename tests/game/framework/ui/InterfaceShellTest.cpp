/*
 * Plays through the parts of the interface that lie over every screen: panels and the back key,
 * level-up popups, messages, the loading spinner, flying icons, the review request and localized
 * texts. The game tests start the whole game, send input or change the player's data, let time run
 * and then read what is shown. The last two tests need no game and check plain text functions.
 */
#include "engine/Widgets.h"
#include "game/framework/displays/FloatStringCache.h"
#include "game/framework/displays/ResourceAnimator.h"
#include "game/framework/displays/TimeDisplayController.h"
#include "game/framework/player/PlayerData.h"
#include "game/framework/popups/ErrorMessagePopup.h"
#include "game/framework/popups/ExitConfirmationPopup.h"
#include "game/framework/popups/LevelUpPopup.h"
#include "game/framework/popups/LoadingSpinnerController.h"
#include "game/framework/popups/PopupManager.h"
#include "game/framework/resources/ResourceManager.h"
#include "game/framework/text/LocalizedText.h"
#include "game/framework/text/TranslationService.h"
#include "game/framework/ui/EscapeButton.h"
#include "game/framework/ui/UIMasterController.h"
#include "game/online/analytics/BehaviourData.h"
#include "game/online/features/FeatureManager.h"
#include "support/EngineTest.h"
#include "support/GameTest.h"

namespace tarnhold {
namespace {

class InterfaceShellTest : public GameTest {
protected:
    // Queued events take effect only when frames run, hence the short run before anything is
    // checked.
    void Send(std::initializer_list<InputEvent> events) {
        for (const InputEvent& event : events) Input::Queue(event);
        RunFor(0.1);
    }
    void Tap(Vec2 point) { Send({PointerPressed{point}, PointerReleased{point}}); }
    void Back() { Send({KeyPressed{InputKey::Back}}); }

    static bool IsShown(std::string_view name) { return World::Find(name)->IsActive(); }
    // Takes the first label at or below the named object, so a name may point to a whole popup.
    static std::string TextOf(std::string_view name) { return World::Find(name)->GetInChildren<Label>()->Text; }
    static PopupManager& Popups() { return *PopupManager::Instance; }
};

TEST_F(InterfaceShellTest, PanelsCloseOneAtATimeByTheBackKeyAndTogetherByATapOutside) {
    StartGame();
    EngineTest::Make(R"({template: ScreenCanvas, with: {order: 30}, children: {
        OpenLower: {template: Tappable, with: {onClick: PanelControlButton.Clicked}, size: 1, PanelControlButton: Lower},
        OpenUpper: {template: Tappable, with: {onClick: PanelControlButton.Clicked}, size: 1, PanelControlButton: Upper},
        Lower: {template: Dialog, with: {size: 400}}, Upper: {template: Dialog, with: {size: 400}}}})");
    // Panels made by the test are unknown to the controller until they are listed here.
    UIMasterController::Instance->OtherElementsToTrack = {World::Find("Lower"), World::Find("Upper")};
    Click("OpenLower");
    Click("OpenUpper");
    Back();
    // The back key takes the panel opened last and leaves the one beneath it.
    EXPECT_TRUE(IsShown("Lower") && !IsShown("Upper"));

    Click("OpenUpper");
    // This tap falls inside the dialogs and closes nothing; the one at x = 100 falls beside them
    // and closes both.
    Tap({640, 360});
    EXPECT_TRUE(IsShown("Lower") && IsShown("Upper"));
    Tap({100, 360});
    EXPECT_FALSE(IsShown("Lower") || IsShown("Upper"));

    // While the flag is off the back key does not even bring up the exit question. The flag is
    // static and so is set back at once.
    EscapeButton::IsPressable = false;
    Back();
    EXPECT_FALSE(Popups().PopupsOpen());
    EscapeButton::IsPressable = true;
    Back();
    EXPECT_TRUE(IsShown("ExitConfirmationPopup"));
}

TEST_F(InterfaceShellTest, EachLevelHasItsOwnPopupAndTheSecondOnlyTopsGemsUp) {
    StartGame();
    const LevelUpRewards& table = LevelUpRewards::Reference();
    PlayerResourceData& resources = PlayerResourceData::Current();
    ResourceManager::Instance->AddHardCurrency(20, "Test", "Test");
    RunFor(1);
    const int gems = resources.Gems();
    const int gold = resources.Gold;
    PlayerData::Current().PlayerLevel = 1;
    resources.ChestPoints = ResourceManager::MaxTreasurePoints();
    // Enough for two levels at once: 20 and 64 are used up on the way to levels 2 and 3, and 30
    // remain, as checked below.
    resources.Experience = 20 + 64 + 30;

    RunFor(1);
    EXPECT_EQ(TextOf("LevelUpPopup/Level"), "2");
    // Gems are raised to the amount of the reward, not increased by it: whoever has more already
    // keeps the same number. Gold is added in full.
    EXPECT_EQ(resources.Gems(), std::max(gems, table.GetRewards(2)->Gems));
    EXPECT_EQ(resources.Gold, gold + table.GetRewards(2)->Gold);
    EXPECT_EQ(TextOf("PowerCard/Amount"), "+100");

    // Closing the popup of level 2 makes room for that of level 3; the two are never merged.
    Click("CloseLevelUp");
    RunFor(1);
    EXPECT_EQ(TextOf("LevelUpPopup/Level"), "3");
    // The chest was full beforehand, so this shows that a reward may go beyond the maximum.
    EXPECT_EQ(resources.ChestPoints, ResourceManager::MaxTreasurePoints() + table.GetRewards(3)->Chest);
    Back();
    EXPECT_FALSE(Popups().PopupsOpen());
    EXPECT_EQ(resources.Experience, 30);

    // For a level this high the popup must still open, only without the gold card.
    Popups().LevelUpPopup->LoadPopup(5000);
    EXPECT_EQ(TextOf("LevelUpPopup/Level"), "5000");
    EXPECT_FALSE(IsShown("LevelUpPopup/GoldCard"));
}

TEST_F(InterfaceShellTest, ANewMessageStartsTheTimeAgainAndTheSpinnerWaitsForItsLastCaller) {
    StartGame();
    Popups().LoadingSpinnerController->StartLoading();
    Popups().LoadingSpinnerController->StartLoading();
    // Two starts need two stops, so the wheel has to go on turning after this one.
    Popups().LoadingSpinnerController->StopLoading();
    Popups().ErrorMessagePopup->ShowPopup("First");
    RunFor(1);
    Popups().ErrorMessagePopup->ShowPopup("Second");
    // The first message is now 3.4 seconds old and the second 2.4. After another 0.2 seconds the
    // second is gone too, so a timer still running from the first would have closed it before this
    // point.
    RunFor(2.4);
    EXPECT_EQ(TextOf("ErrorMessagePopup"), "Second");
    EXPECT_TRUE(IsShown("LoadingSpinner/Wheel"));
    Popups().LoadingSpinnerController->StopLoading();
    RunFor(0.2);
    EXPECT_FALSE(IsShown("ErrorMessagePopup") || IsShown("LoadingSpinner/Wheel"));
}

TEST_F(InterfaceShellTest, ALimitedNumberOfIconsFlyAndLandOnTheCounter) {
    StartGame();
    UiRect& counter = World::Find("GoldCounter/Icon")->Require<UiRect>();
    Popups().ResourceAnimator->Play(40, ResourceType::Gold, World::Find("ProfileHeader")->Require<UiRect>(), counter);
    RunFor(4);
    // Finished icons are switched off but stay where they ended, which allows the landed ones to
    // be counted afterwards.
    const auto& icons = Popups().ResourceAnimator->Object().Children();
    EXPECT_TRUE(std::ranges::none_of(icons, &SceneObject::IsActive));
    const auto landed =
        std::ranges::count_if(icons, [&](const SceneObject* icon) { return counter.Contains(icon->Position()); });
    EXPECT_GT(landed, 5);
    // Forty were asked for, yet no more than fifteen may fly.
    EXPECT_LE(landed, 15);
}

TEST_F(InterfaceShellTest, AReviewIsAskedForOnlyAfterABattleAndNotTwiceInARow) {
    StartGame();
    PlayerData::Current().WinStreak = 50;
    // Wins and matches are sufficient from here on, so the battle in this session is the only
    // condition left open.
    PlayerData::Current().MatchesPlayed = FeatureManager::Instance->GetReviewRequestFeature().MinimumMatchCountToShow;
    EXPECT_FALSE(Popups().TryShowReviewRequestPopup());
    BehaviourData::Current().HasBattledInThisSession = true;
    EXPECT_TRUE(Popups().TryShowReviewRequestPopup());
    EXPECT_FALSE(Popups().TryShowReviewRequestPopup());
}

TEST_F(InterfaceShellTest, ALocalizedTextTakesExactlyItsNumberOfParameters) {
    StartGame();
    auto& text = EngineTest::Make("{LocalizedText: ConfirmPurchaseDescription}")->Require<LocalizedText>();
    const Label& label = text.Object().Require<Label>();
    EXPECT_EQ(label.Text, "Parameters were not correctly set");
    text.SetParameters("bread");
    // The text has one placeholder. Two parameters are reported as an error and "bread" stays in
    // force.
    text.SetParameters(1, 2);
    EXPECT_EQ(TakeErrors().size(), 1U);
    text.SetText("other");
    // A change of language builds the text again from its key and the kept parameter, which also
    // replaces the text set by hand.
    TranslationService::Instance->ChangeLanguage(SystemLanguage::English);
    EXPECT_EQ(label.Text, Translate(LocalizationKey::ConfirmPurchaseDescription, "bread"));
}

TEST(LocalizedText, CountsPlaceholders) {
    // The count is the highest index plus one, so "{2} left" needs 3 parameters. Doubled braces
    // are literal, width and format after the index are allowed, and an unclosed brace counts for
    // nothing. In "{0 {5}" the index is 0, which gives 1 and not 6.
    const std::pair<const char*, size_t> cases[] = {{"Won {0} of {1}", 2}, {"{2} left", 3}, {"{{0}}", 0},
                                                    {"{1,4:00}{0}", 2},    {"{x} {", 0},    {"{0", 0},
                                                    {"{0\n}", 0},          {"{0 {5}", 1}};
    for (const auto& [text, count] : cases) EXPECT_EQ(LocalizedText::CountParameters(text), count) << text;
}

TEST(NumberTexts, AreFloored) {
    EXPECT_EQ(FloatStringCache::Get(2.7f), "2");
    // One decimal of 2.75 is 2.7 when floored, where rounding would give 2.8.
    EXPECT_EQ(FloatStringCache::GetWithPrefixSuffix(2.75f, 1, "x", "/9", ','), "x2,7/9");
    EXPECT_EQ(TimeDisplayController::FormatRemaining(TimeSpan::FromSeconds(59.4)), "00:59 <sprite=38>");
    // 3903 seconds are 3600 + 5 * 60 + 3. Hours appear only when needed and, as the next case
    // shows, do not turn into days.
    EXPECT_EQ(TimeDisplayController::FormatRemaining(TimeSpan::FromSeconds(3903)), "1:05:03 <sprite=38>");
    EXPECT_EQ(TimeDisplayController::FormatRemaining(TimeSpan::FromHours(30)), "30:00:00 <sprite=38>");
}

} // namespace

} // namespace tarnhold
