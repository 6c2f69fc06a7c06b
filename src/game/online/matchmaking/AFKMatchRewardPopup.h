#pragma once

#include "engine/scene/Component.h"
#include "game/framework/displays/ResourceAnimatorMap.h"
#include "game/online/matchmaking/WebService.h"

namespace tarnhold {

class Animator;
class Button;
class Label;
class PlayAdOnDoubleAFKReward;

/// Offers gold for the battles won while away, or more after an advertisement. Nothing is granted until the web
/// service has accepted the claim; one it did not answer is granted when a later start sends it again.
class AFKMatchRewardPopup final : public Component {
public:
    static void Describe(Schema<AFKMatchRewardPopup>& schema);

    /// Does nothing for no wins.
    void LoadPopup(int wins);
    void ClosePopup();

    /// Claims, at most once per showing. Any multiplier but 1 also brings gems.
    void Accept(int multiplier);

    /// Holds the plain claim back during the advertisement. True when the reward is claimed already.
    bool StartDoubleAd();
    void EndDoubleAd() { _doubleRewardAdPending = false; }
    void GiveReward(int multiplier);

    /// The advertised option; its multiplier is shown.
    Handle<PlayAdOnDoubleAFKReward> PlayAdOnDoubleAfkReward;

private:
    void UpdateContent(int wins);
    void SetButtonsInteractable(bool interactable);
    void OnClaimAnswered(WebService::Outcome outcome, int gold, int multiplier);

    Handle<Label> _description;
    Handle<Label> _rewards;
    Handle<Label> _adReward;
    Handle<Label> _regularReward;
    Handle<Button> _acceptButton;
    Handle<Button> _doubleButton;
    ResourceAnimatorMap _map;
    Handle<Animator> _animator;
    int _wins = 0;
    bool _claimed = false;
    bool _doubleRewardAdPending = false;
};

} // namespace tarnhold
