#pragma once

#include "engine/Scene.h"
#include "game/kingdom/chests/ChestData.h"
#include "game/kingdom/chests/ChestMoment.h"

namespace tarnhold {

class Animator;
class Button;
class Image;
class Label;
class RewardItemBase;
class RewardSlot;

/// The chest on the chest screen: opens for chest points, offers three rewards, and grants those that were claimed.
/// The first claim is free and locks the other slots. All of its state is in the saved `ChestData`.
class Chest final : public Component {
public:
    static void Describe(Schema<Chest>& schema);

    static inline Handle<Chest> Instance;
    /// Fires as each of these happens, in the middle of the chest's own handling.
    static inline constinit Event<ChestMoment> OnMoment;

    static tarnhold::ChestData& ChestData();

    /// Sets the screen up for the saved chest, shut or open.
    void Initialize();
    void ResetChestView(bool resetRewardSlotsAnimator);

    void OpenChest();
    void RerollRewards();
    /// The free claim.
    void SlotClick(Handle<RewardSlot> slot);
    /// Claims a slot. `force` shows a saved claim again, without reporting it.
    void SelectSlot(RewardSlot& slot, bool force = false, bool adReward = false);
    void AcceptRewards();

    Handle<Button> AcceptRewardsButton;
    Handle<Button> RerollRewardsButton;
    std::vector<Handle<RewardSlot>> RewardSlots;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

    void Restart();
    void SelectHighestRarityAvailable();
    void InitializeOpenedChest();
    /// Shows the rewards of the saved chest in their slots.
    void InitializeRewardSlots();
    /// Shows the saved claims again, without reporting them.
    void LoadSelectedSlots();
    void AnimateChestOpen();
    void LockSelectedSlots();
    void HideChoiceButtons();
    void SetRerollButtonText();
    void StartRewardWait(float extraSeconds);
    Routine WaitForRewards(float extraSeconds);
    Routine After(float seconds, void (Chest::*step)());

    Handle<Animator> _rewardSlotsAnimator;
    Handle<Animator> _chestAnimator;
    Handle<Image> _shutImage;
    Handle<Image> _openImage;
    Handle<SceneObject> _chestButton;
    Handle<SceneObject> _treasureSelection;
    Handle<Label> _chestPointsBarText;
    Handle<Label> _rerollButtonText;
    /// The hint that shows until a slot is claimed.
    Handle<Label> _infoText;

    RoutineHandle _rewardWait;
    Color _chestPointsBarTextOriginalColor;
    float _chestPointsBarTextOriginalFontSize = 0;
    int _lastSecond = -1;
};

} // namespace tarnhold
