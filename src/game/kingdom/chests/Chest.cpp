/*
 * Drives the chest screen from the saved chest record, which later steps fetch again because
 * claims and rerolls change it while routines wait. Opening rolls the rewards, fills the slots and
 * takes the points; claiming marks a reward and records its slot; accepting clears the record and
 * grants what was claimed. One routine, held in `_rewardWait`, decides when the accept and reroll
 * buttons appear, and it is stopped before the buttons are hidden or a new wait starts. Since the
 * record holds the whole state, `Restart` can rebuild the screen from it.
 */
#include "game/kingdom/chests/Chest.h"

#include "engine/Widgets.h"
#include "engine/animation/Animator.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/config/ConfigurationPreset.h"
#include "game/framework/core/CollectionExtensions.h"
#include "game/framework/core/Utility.h"
#include "game/framework/player/PlayerData.h"
#include "game/framework/popups/PopupManager.h"
#include "game/framework/resources/ResourceManager.h"
#include "game/framework/save/SaveLoadManager.h"
#include "game/framework/screen/VisualEffects.h"
#include "game/framework/spending/PaymentConfirmationPopup.h"
#include "game/framework/text/TranslationService.h"
#include "game/kingdom/chests/ChestLootTable.h"
#include "game/kingdom/chests/ChestRewardClaimType.h"
#include "game/kingdom/chests/ChestRewardPosition.h"
#include "game/kingdom/chests/ChestType.h"
#include "game/kingdom/chests/RewardSlot.h"
#include "game/kingdom/rewards/RewardItemBase.h"
#include "game/online/analytics/AnalyticsManager.h"
#include "game/online/features/FeatureManager.h"

namespace tarnhold {

namespace {

constexpr const char* ChestSource = "Chest";
constexpr float OpeningTime = 1;
/// The slots are out of sight by then, and can take their new rewards.
constexpr float RerollSwapTime = 0.5f;
constexpr float ClosingTime = 2.5f;
// In alpha per second: a full fade takes 1 / 0.7, about 1.43 seconds, and `WaitForRewards` holds
// the buttons back that long unless a slot is claimed first.
constexpr float HintFadePerSecond = 0.7f;

bool InTutorial() {
    return PlayerData::Current().InFirstTutorial();
}

void ReportTutorial(GameAnalyticsProgression step) {
    if (InTutorial()) AnalyticsManager::SendTutorialProgressionEvent(step);
}

// Looks the roll up in the loot table that the chest uses now, so the result depends on `Rarity`
// and on the tutorial. `Validate` replaces rolls that the table lacks, which would throw here.
const RewardItemBase& GetReward(const RewardItemWrapper& rolled) {
    const RewardItemBase* reward = Chest::ChestData().GetLootTable().FindReward(rolled.RewardType, rolled.Tier);
    if (!reward)
        throw std::runtime_error(fmt::format("The chest holds no {} of tier {}", rolled.RewardType, rolled.Tier));
    return *reward;
}

ChestRewardClaimType ClaimTypeOf(const RewardItemWrapper& reward) {
    using enum ChestRewardClaimType;
    // The first match wins: the tutorial overrides both flags, and a reward with both flags counts
    // as hard currency.
    return InTutorial() ? Tutorial : reward.HCReward ? HardCurrency : reward.AdReward ? Ad : Free;
}

std::vector<AnalyticsManager::ChestReward> ForAnalytics(const std::vector<RewardItemWrapper>& rewards) {
    std::vector<AnalyticsManager::ChestReward> records;
    records.reserve(rewards.size());
    for (const RewardItemWrapper& reward : rewards)
        records.push_back({ClaimTypeOf(reward), GetReward(reward).GetNameKey().Name()});
    return records;
}

} // namespace

DESCRIBE(Chest) {
    FIELDS(AcceptRewardsButton, RerollRewardsButton, RewardSlots, _rewardSlotsAnimator, _chestAnimator, _shutImage,
           _openImage, _chestButton, _treasureSelection, _chestPointsBarText, _rerollButtonText, _infoText);
    OPERATIONS(OpenChest, RerollRewards, SlotClick, AcceptRewards);
}

// Inside the class this name hides the type of the same name, which is why the methods write
// `tarnhold::ChestData`.
ChestData& Chest::ChestData() {
    return *SaveLoadManager::Instance->CurrentChestData;
}

void Chest::OnCreate() {
    Instance = this;
    _chestPointsBarTextOriginalColor = _chestPointsBarText->Color;
    _chestPointsBarTextOriginalFontSize = _chestPointsBarText->FontSize;
}

void Chest::OnEnable() {
    // The replaced records can hold a different chest, so the screen is rebuilt from scratch.
    SaveLoadManager::OnRecordsReplaced.Subscribe(this, &Chest::Restart);
    PopupManager::Instance->PaymentConfirmationPopup->OnHidePopup.Subscribe(
        this, [] { OnMoment(ChestMoment::PaymentClosed); });
    Restart();
    OnMoment(ChestMoment::Shown);
}

void Chest::OnDisable() {
    SaveLoadManager::OnRecordsReplaced.Unsubscribe(this);
    // The event above is static, but these two calls go through singletons that may be gone by
    // now.
    if (PopupManager::Instance) PopupManager::Instance->PaymentConfirmationPopup->OnHidePopup.Unsubscribe(this);
    if (VisualEffects::Instance) VisualEffects::Instance->EndInsufficientResourceEffect();
    _chestPointsBarText->Color = _chestPointsBarTextOriginalColor;
    _chestPointsBarText->FontSize = _chestPointsBarTextOriginalFontSize;
}

void Chest::OnUpdate() {
    const DateTime now = Clock::Now();
    if (SaveLoadManager::Instance->MigrationsDone && ChestData().ShouldRefreshRerolls(now)) {
        ChestData().ResetRerolls();
        // The day's new rerolls are there at once, also for a chest that was open at midnight with none left.
        const tarnhold::ChestData& chest = ChestData();
        // A running wait sets this button itself when it ends, so the button is left alone until
        // then.
        if (!_rewardWait.IsRunning())
            RerollRewardsButton->Interactable = chest.Opened && chest.SelectedSlotIndices.empty() && chest.CanReroll();
        SetRerollButtonText();
    }
    // Rebuilds the text only when the seconds value changes, which keeps the countdown moving
    // without formatting it each frame. The initial -1 matches no second, so the first update gets
    // through.
    if (std::exchange(_lastSecond, now.TimeOfDay().Seconds()) != now.TimeOfDay().Seconds()) SetRerollButtonText();
}

void Chest::Restart() {
    // Comes first because the steps below look rewards up in the loot table, and a roll that is no
    // longer there would throw. Saves only if the repair changed something.
    if (SaveLoadManager::Instance->MigrationsDone && ChestData().Validate()) SaveLoadManager::Instance->Save();
    SelectHighestRarityAvailable();
    ResetChestView(/*resetRewardSlotsAnimator=*/!ChestData().Opened);
    Initialize();
}

// Picks the dearest kind the player can pay for. With costs of 100, 250 and 600 and 300 points,
// index 0 is taken, then 1, and 600 is passed over. If nothing is affordable the index stays 0,
// and of two equal costs the earlier one wins.
void Chest::SelectHighestRarityAvailable() {
    tarnhold::ChestData& chest = ChestData();
    // An open chest keeps its rarity, because its saved rewards are looked up in that kind's
    // table.
    if (chest.Opened || InTutorial()) return;

    chest.Rarity = 0;
    int dearest = 0;
    for (int rarity = 0; const ChestLootTable* kind : ConfigurationPreset::Reference().ChestLootTables) {
        if (kind->TreasureCosts > dearest && kind->TreasureCosts <= PlayerResourceData::Current().ChestPoints) {
            chest.Rarity = rarity;
            dearest = kind->TreasureCosts;
        }
        ++rarity;
    }
}

void Chest::Initialize() {
    const tarnhold::ChestData& chest = ChestData();
    _shutImage->Sprite = chest.GetLootTable().ShutSprite;
    _openImage->Sprite = chest.GetLootTable().OpenSprite;
    HideChoiceButtons();
    _chestButton->SetActive(!chest.Opened);
    _treasureSelection->SetActive(!chest.Opened && PlayerData::Current().ActivateFirstTutorial == 0);
    if (!chest.Opened) return;

    _chestAnimator->SetTrigger("AlreadyOpen");
    _rewardSlotsAnimator->SetTrigger("ShowRewards");
    InitializeOpenedChest();
    // After a first claim the remaining slots are locked again; without one they all stay open to
    // choose from.
    if (!chest.SelectedSlotIndices.empty()) LockSelectedSlots();
    StartRewardWait(0);
}

void Chest::InitializeOpenedChest() {
    InitializeRewardSlots();
    LoadSelectedSlots();
}

void Chest::InitializeRewardSlots() {
    const tarnhold::ChestData& chest = ChestData();
    for (size_t i = 0; i < chest.Rewards.size(); ++i) {
        RewardSlot& slot = *RewardSlots.at(i);
        // The callback goes straight to `SelectSlot`, so unlike `SlotClick` it does not lock the
        // other slots.
        slot.Initialize(GetReward(chest.Rewards[i]), WhileAlive(&slot, [this, &slot] { SelectSlot(slot); }));
    }
}

// `force` is needed because saved claims are already marked as claimed. `SelectSlot` adds to the
// very list this loop walks, but an index that is present is not added twice, so the list does not
// grow and the iteration stays valid.
void Chest::LoadSelectedSlots() {
    for (const int index : ChestData().SelectedSlotIndices)
        SelectSlot(*RewardSlots.at(static_cast<size_t>(index)), /*force=*/true);
}

void Chest::AnimateChestOpen() {
    _chestAnimator->SetTrigger("OpenChest");
}

// Unlocks the slots and hides the buttons in either case. The animators are reset only on request,
// as `AcceptRewards` sends a trigger of its own instead.
void Chest::ResetChestView(bool resetRewardSlotsAnimator) {
    for (RewardSlot* slot : RewardSlots) slot->Unlock();
    HideChoiceButtons();
    if (!resetRewardSlotsAnimator) return;
    _rewardSlotsAnimator->SetTrigger("Reset");
    _chestAnimator->SetTrigger("CloseChest");
}

void Chest::HideChoiceButtons() {
    // Must stop first, or the wait would bring the hint and buttons back on a later frame.
    _rewardWait.Stop();
    _infoText->Frame().Alpha = 0;
    for (Button* button : {AcceptRewardsButton.Get(), RerollRewardsButton.Get()}) {
        button->Interactable = false;
        button->Object().SetActive(false);
    }
}

void Chest::OpenChest() {
    ReportTutorial(GameAnalyticsProgression::FTEChestOpen);
    tarnhold::ChestData& chest = ChestData();
    if (chest.Opened) return;
    const int cost = chest.GetLootTable().TreasureCosts;
    if (PlayerResourceData::Current().ChestPoints < cost) {
        StartRoutine(VisualEffects::Instance->InsufficientResourcesEffect(_chestPointsBarText));
        return;
    }

    _chestButton->SetActive(false);
    _treasureSelection->SetActive(false);
    // Has to precede `InitializeOpenedChest`, which reads the rolled rewards, and the analytics
    // call, which reports them.
    chest.Open();
    InitializeOpenedChest();
    AnimateChestOpen();
    StartRewardWait(OpeningTime);

    ResourceManager::Instance->TakeResource(ResourceType::ChestPoints, cost, ResourceManager::Subtraction, ChestSource);
    AnalyticsManager::SendAnalyticsChestOpen(ChestType::Normal, ForAnalytics(chest.Rewards));
    // Written after both the roll and the payment, so this save holds the two together.
    SaveLoadManager::Instance->Save();
}

// Replaces a wait that is still running, so that two routines never compete over the same buttons.
void Chest::StartRewardWait(float extraSeconds) {
    _rewardWait.Stop();
    _rewardWait = StartRoutine(WaitForRewards(extraSeconds));
}

Routine Chest::WaitForRewards(float extraSeconds) {
    // Reads the record anew at each call, because a slot can be claimed while the routine is
    // suspended.
    const auto nothingIsClaimed = [] { return ChestData().SelectedSlotIndices.empty(); };
    AcceptRewardsButton->Interactable = false;
    RerollRewardsButton->Interactable = false;
    OnMoment(ChestMoment::RewardsComing);
    co_await Seconds(extraSeconds);

    // A claim ends the fade early. The condition is tested after each frame's pause and before the
    // next alpha is written, so the hint that `SelectSlot` hid stays hidden.
    for (float alpha = 0; alpha < 1 && nothingIsClaimed();) {
        alpha = std::min(1.0f, alpha + HintFadePerSecond * Time::Delta());
        _infoText->Frame().Alpha = alpha;
        co_await NextFrame();
    }

    // The two buttons exclude each other: a claim enables accepting, and no claim enables
    // rerolling if any rerolls are left.
    AcceptRewardsButton->Interactable = !nothingIsClaimed();
    RerollRewardsButton->Interactable = nothingIsClaimed() && ChestData().CanReroll();
    RerollRewardsButton->Object().SetActive(!InTutorial());
    // The tutorial has the player take all three.
    const bool slotsAreLeft = ChestData().SelectedSlotIndices.size() < RewardSlots.size();
    AcceptRewardsButton->Object().SetActive(!InTutorial() || !slotsAreLeft);
    if (nothingIsClaimed()) OnMoment(ChestMoment::RewardsOffered);
}

Routine Chest::After(float seconds, void (Chest::*step)()) {
    co_await Seconds(seconds);
    (this->*step)();
}

// The claim has to come before the locking, which spares only slots in the claimed list. Claiming
// slot 1 therefore locks 0 and 2.
void Chest::SlotClick(Handle<RewardSlot> slot) {
    if (!ChestData().Opened) return;
    SelectSlot(*slot);
    LockSelectedSlots();
}

void Chest::LockSelectedSlots() {
    for (RewardSlot* slot : RewardSlots)
        if (!Contains(ChestData().SelectedSlotIndices, slot->SlotIndex)) slot->Lock();
}

void Chest::SelectSlot(RewardSlot& slot, bool force, bool adReward) {
    tarnhold::ChestData& chest = ChestData();
    if (!chest.Opened) return;
    RewardItemWrapper& reward = chest.Rewards.at(static_cast<size_t>(slot.SlotIndex));
    if (reward.Claimed && !force) return;

    reward.Claimed = true;
    // Or-ed rather than assigned, so showing a saved claim again with the default `false` keeps
    // its ad mark.
    reward.AdReward |= adReward;
    chest.AddSelectedRewardSlotIndex(slot.SlotIndex);
    slot.Select();
    if (!force) {
        // Relies on the slots being numbered in the order of the enum: 0 is `Left`, 1 `Middle`, 2
        // `Right`.
        AnalyticsManager::SendAnalyticsChestRewardPosition(static_cast<ChestRewardPosition>(slot.SlotIndex),
                                                           ClaimTypeOf(reward));
        slot.Celebrate();
        if (chest.SelectedSlotIndices.size() > 1) AudioManager::Play(AudioType::ChestSystemRewardExtraLockBreak);
    }
    SaveLoadManager::Instance->Save();

    _infoText->Frame().Alpha = 0;
    AcceptRewardsButton->Interactable = true;
    // A claim rules out rerolling, which `RerollRewards` refuses as well.
    RerollRewardsButton->Interactable = false;

    const bool allAreClaimed = chest.SelectedSlotIndices.size() >= RewardSlots.size();
    // Also fires for claims that are restored with `force`, so a listener hears of them again when
    // an open chest is shown.
    OnMoment(allAreClaimed ? ChestMoment::LastRewardClaimed : ChestMoment::RewardClaimed);
    if (allAreClaimed) ReportTutorial(GameAnalyticsProgression::FTEChestRewardSelected);
}

void Chest::RerollRewards() {
    tarnhold::ChestData& chest = ChestData();
    if (!chest.Opened) return Log::Error("Attempting to reroll an unopened chest");
    if (!chest.SelectedSlotIndices.empty()) return Log::Error("Attempting to reroll chest with claimed items");
    if (!chest.CanReroll()) return Log::Error("Attempting to reroll chest but ran out of rerolls");

    // Reported before the reroll, which throws the old rewards away.
    AnalyticsManager::SendAnalyticsChestReroll(ChestType::Normal, ForAnalytics(chest.Rewards));
    chest.RerollChest();
    SaveLoadManager::Instance->Save();

    _rewardSlotsAnimator->SetTrigger("Reset");
    _rewardSlotsAnimator->SetTrigger("ShowRewards");
    SetRerollButtonText();
    StartRewardWait(0);
    // The record already holds the new roll; only the slots wait, and they read it when the time
    // is up.
    StartRoutine(After(RerollSwapTime, &Chest::InitializeOpenedChest));
}

// Shows the rerolls left, such as 2/3 with one of three used. Once they run out it shows the time
// until the refresh: at 22:30, with a one-day interval that began at midnight, an hour and a half.
void Chest::SetRerollButtonText() {
    const tarnhold::ChestData& chest = ChestData();
    const int allowed = FeatureManager::Instance->GetChestRerollCount();
    _rerollButtonText->Text = chest.CanReroll() ? fmt::format("{} {}/{}", Translate(LocalizationKey::RewardChestReroll),
                                                              allowed - chest.Reroll, allowed)
                                                : Utility::GetPrettyTime(chest.GetRemainingTime(Clock::Now()));
}

void Chest::AcceptRewards() {
    tarnhold::ChestData& chest = ChestData();
    if (!chest.Opened) return;

    // Copies, because `Reset` empties both lists before anything is granted.
    std::vector<RewardItemWrapper> claimed;
    claimed.reserve(chest.SelectedSlotIndices.size());
    for (const int index : chest.SelectedSlotIndices) claimed.push_back(chest.Rewards.at(static_cast<size_t>(index)));
    // Granting saves, and no save may hold a reward together with the chest that still offers it.
    chest.Reset();
    // `Reset` leaves `Rarity` alone, so the rewards are still found in the table they were rolled
    // from.
    for (const RewardItemWrapper& reward : claimed) GetReward(reward).AcceptItem();
    for (const RewardItemWrapper& reward : claimed)
        AnalyticsManager::SendAnalyticsChestClaimItem(reward.AdReward, GetReward(reward));
    AnalyticsManager::SendAnalyticsChest(ChestType::Normal, chest.Rarity, ForAnalytics(claimed));

    ResetChestView(false);
    SaveLoadManager::Instance->Save();
    _rewardSlotsAnimator->SetTrigger("Reroll");

    OnMoment(ChestMoment::RewardsAccepted);
    ReportTutorial(GameAnalyticsProgression::FTEChestRewardsAccepted);
    // Delayed so that the shut chest and its button return only after the closing animation has
    // had its time.
    if (PlayerData::Current().ActivateFirstTutorial == 0) StartRoutine(After(ClosingTime, &Chest::Initialize));
}

} // namespace tarnhold
