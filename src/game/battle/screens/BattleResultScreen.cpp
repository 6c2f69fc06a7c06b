/*
 * Presents a finished battle: `ShowOutcome` picks a row of the presentation table and applies it
 * to the banner, title, sound and celebration animator, and `Settle` sets the animator's parameter
 * back. `DisplayBattleRewards` then starts three independent counting routines, one per label, and
 * hands the two gains to `FlyToCounter`. `Open` comes before `ShowOutcome`, since it activates the
 * effect and fits the reward camera to the main one.
 */
#include "game/battle/screens/BattleResultScreen.h"

#include "engine/Widgets.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Ease.h"
#include "engine/render/Camera.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/core/SpriteList.h"
#include "game/framework/displays/ResourceAnimator.h"
#include "game/framework/popups/PopupManager.h"
#include "game/framework/resources/ResourceManager.h"
#include "game/framework/state/TransitionManager.h"
#include "game/framework/text/TranslationService.h"

namespace tarnhold {
namespace {

// Rows are found by `Outcome`, so their order is free. `BannerIndex` follows the sprite list
// instead, where the draw comes before the defeat.
struct Presentation {
    BattleResultState Outcome;
    int EndCondition;
    int BannerIndex;
    LocalizationKey Title;
    AudioType Theme;
};

constexpr std::array<Presentation, 3> Presentations{{
    {BattleResultState::Victory, 1, 0, LocalizationKey::BattleEndVictory, AudioType::BattleEndThemeNormalVictory},
    {BattleResultState::Defeat, 2, 2, LocalizationKey::BattleEndDefeat, AudioType::BattleEndThemeNormalDefeat},
    {BattleResultState::Draw, 3, 1, LocalizationKey::BattleEndDraw, AudioType::BattleEndThemeNormalDraw},
}};

constexpr const char* EndConditionParameter = "end_condition";
constexpr float RewardCameraZoomOut = 1.65f;

constexpr int ChestPointsGlyph = 9;
constexpr int ExperienceGlyph = 32;
constexpr int SpiritPointsGlyph = 36;
constexpr const char* GreenTextColor = "green";
constexpr const char* RedTextColor = "red";

constexpr float PauseBeforeCounting = 0.5f;
constexpr float CountingStep = 0.05f;

// The mark appears as soon as the points reach the maximum: 49 of 50 gives nothing, 50 of 50 gives
// the text.
std::string GetMaxTextOrEmpty(int currentPoints, int maxPoints) {
    if (currentPoints < maxPoints) return "";
    return "<voffset=3><size=40>" + Translate("BattleEndMax") + "</size></voffset>";
}

} // namespace

// `Amount` is the final figure. The text methods take the number to show as an argument, so one
// line can serve each step of the count.
struct BattleResultScreen::RewardLine {
    int Glyph;
    int Amount;
    char Sign = '+';
    const char* Color = GreenTextColor;
    std::string Suffix;

    std::string MakeBattleRewardText(int amount) const {
        return fmt::format("<sprite={}> {} {}", Glyph, GetChangeWithSignOrEmpty(amount), Suffix);
    }
    // Gives a sign and a number even for 0, which is what the count starts from. The sign comes
    // from the field, so amounts are passed as positive numbers.
    std::string GetChangeWithSignOrEmpty(int amount) const {
        return fmt::format(" {} <color={}>{}</color>", Sign, Color, amount);
    }
};

DESCRIBE(BattleResultScreen) {
    FIELDS(_battleEndCanvas, _rewardEffect, _rewardCamera, _victoryBanner, _victoryBannerSpriteList, _battleResultText,
           _winStreakText, _chestRewardText, _experienceRewardText, _spiritConsumptionText, _resourceAnimatorMaps);
}

void BattleResultScreen::Open() {
    _battleEndCanvas->SetActive(true);
    _rewardEffect->Object().SetActive(true);
    const Camera& mainCamera = *TransitionManager::Instance->MainCamera;
    // Shows more of the scene than the main camera does: a size of 10 becomes 16.5. Size and
    // position are copied once, so later camera moves are not followed.
    _rewardCamera->OrthographicSize = mainCamera.OrthographicSize * RewardCameraZoomOut;
    _rewardCamera->Object().SetPosition(mainCamera.Object().Position());
}

void BattleResultScreen::Close() {
    _battleEndCanvas->SetActive(false);
    _rewardEffect->Object().SetActive(false);
}

void BattleResultScreen::ShowOutcome(BattleResultState outcome) {
    const auto look = std::ranges::find(Presentations, outcome, &Presentation::Outcome);
    // Thrown before anything on the screen has been touched.
    if (look == Presentations.end()) throw std::invalid_argument("The battle has no outcome yet");
    _battleEndCanvas->SetActive(true);
    _rewardEffect->SetInteger(EndConditionParameter, look->EndCondition);
    _victoryBanner->Sprite = _victoryBannerSpriteList->GetByIndex(look->BannerIndex);
    _battleResultText->Text = Translate(look->Title);
    AudioManager::Play(look->Theme);
}

void BattleResultScreen::Settle() {
    // None of the presentation rows uses 0, so this value names no outcome.
    _rewardEffect->SetInteger(EndConditionParameter, 0);
}

void BattleResultScreen::ShowSummary(std::string text) {
    // An empty text hides the whole line.
    _winStreakText->Object().SetActive(!text.empty());
    _winStreakText->Text = std::move(text);
}

void BattleResultScreen::DisplayBattleRewards(int chestPoints, int experience, int spiritPointsSpent) {
    // The points are read after the grant, so a reward that just filled the chest already shows
    // the mark.
    std::string suffix =
        GetMaxTextOrEmpty(PlayerResourceData::Current().ChestPoints, ResourceManager::MaxTreasurePoints());
    StartRoutine(AnimateReward(_chestRewardText,
                               {.Glyph = ChestPointsGlyph, .Amount = chestPoints, .Suffix = std::move(suffix)}));
    StartRoutine(AnimateReward(_experienceRewardText, {ExperienceGlyph, experience}));
    // The values are given by position, so reordering the fields of `RewardLine` would break this.
    // The spending is only counted, not flown to a counter.
    StartRoutine(AnimateReward(_spiritConsumptionText, {SpiritPointsGlyph, spiritPointsSpent, '-', RedTextColor}));
    FlyToCounter(ResourceType::ChestPoints, chestPoints);
    FlyToCounter(ResourceType::Experience, experience);
}

// The label and the line are taken by value because the routine goes on after its caller has
// returned.
Routine BattleResultScreen::AnimateReward(Handle<Label> label, RewardLine line) {
    const auto amount = static_cast<float>(line.Amount);
    // Each point adds 0.05 seconds, within 1 to 2 seconds: 10 points take 1 second, 30 take 1.5
    // and 100 take 2.
    const float duration = Clamp(amount * CountingStep, 1, 2);
    // Shows 0 during the pause, in place of any text left from before.
    label->Text = line.MakeBattleRewardText(0);
    co_await Seconds(PauseBeforeCounting);
    for (float time = 0; time < duration; time += CountingStep) {
        label->Text = line.MakeBattleRewardText(RoundToInt(amount * Eased(Ease::InOutSine, time / duration)));
        co_await Seconds(CountingStep);
    }
    // The loop stops before its time reaches the full duration, so the exact amount has to be set
    // here.
    label->Text = line.MakeBattleRewardText(line.Amount);
}

void BattleResultScreen::FlyToCounter(ResourceType type, int amount) const {
    const auto map = std::ranges::find(_resourceAnimatorMaps, type, &ResourceAnimatorMap::ResourceType);
    // Nothing flies for an amount of 0 or for a type without a map, and `map` is not dereferenced
    // in that case.
    if (amount > 0 && map != _resourceAnimatorMaps.end())
        PopupManager::Instance->ResourceAnimator->Play(amount, type, *map);
}

} // namespace tarnhold
