#pragma once

#include "engine/Scene.h"

namespace tarnhold {

class Button;
class HardCurrencySpendingComponent;
class Image;
class Label;
class RewardItemBase;

/// One of the rewards of an open chest: free to pick, picked, or locked behind a price.
class RewardSlot final : public Component {
public:
    static void Describe(Schema<RewardSlot>& schema);

    /// Shows the reward and its price. `onPurchased` runs once the gems have been taken.
    void Initialize(const RewardItemBase& reward, std::function<void()> onPurchased);
    void Unlock();
    void Lock();
    void Select();
    /// Plays the fanfare of a claim.
    void Celebrate() const { _onClaimed(); }

    /// Its place in the chest's slots and rewards.
    int SlotIndex = 0;
    Handle<SceneObject> HCButton;
    Handle<SceneObject> AdButton;

private:
    void ShowLocked(bool locked);
    /// Which of the two unlock buttons the features offer.
    void SetUnlockType();

    Handle<Button> _button;
    Handle<Image> _rewardImage;
    Handle<Label> _rewardNameText;
    Handle<Label> _amountText;
    Handle<SceneObject> _lockImage;
    Handle<SceneObject> _selectedMark;
    Handle<HardCurrencySpendingComponent> _hardCurrencySpendingComponent;
    Action _onClaimed;
    std::vector<Handle<SceneObject>> _activeButtons;
};

} // namespace tarnhold
