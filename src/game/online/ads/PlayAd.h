#pragma once

#include "engine/scene/Action.h"
#include "engine/scene/Component.h"
#include "game/online/ads/AdSources.h"

namespace tarnhold {

class Button;

/// A button that plays a rewarded advertisement. Subclasses give the reward.
class PlayAd : public Component {
public:
    static void Describe(Schema<PlayAd>& schema);

    tarnhold::RewardedAdSource RewardedAdSource = RewardedAdSource::None;
    /// The button on the same object, unless another is named.
    Handle<Button> TriggerButton;
    /// After the reward was given.
    Action OnReward;
    /// After an advertisement that failed, or was closed without its reward.
    Action OnFail;

    void OnCreate() override;

protected:
    explicit PlayAd(tarnhold::RewardedAdSource source) : RewardedAdSource(source) {}

    virtual bool CanBeShown();
    virtual void OnRewardSuccess() = 0;
    /// Closed before its reward; by default nothing more than `OnFail`.
    virtual void OnRewardFail() {}
    virtual void OnShowFail();

private:
    void OnAdButtonClick();
    void ShowAd();
};

} // namespace tarnhold
