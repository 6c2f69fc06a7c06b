#pragma once

#include "game/framework/core/ImmortalSingletonBase.h"
#include "game/framework/text/LocalizationKey.h"

namespace tarnhold {

class AFKMatchRewardPopup;
class AlwaysOnlinePopup;
class BundleOfferPopup;
class ErrorMessagePopup;
class EventPopup;
class ExitConfirmationPopup;
class GenericRewardsPopup;
class LevelUpPopup;
class LoadingSpinnerController;
class PaymentConfirmationPopup;
class RedeemCodePopup;
class ResourceAnimator;
class ReviewRequestPopup;
class ScreenBlockingLoadingPopup;
class SocialLoginOptionPopup;
class WhatsNewPopup;

/// Owns the popups that all screens share, decides when to ask for a review, and fetches the away reward once a run.
class PopupManager final : public ImmortalSingletonBase<PopupManager> {
public:
    static void Describe(Schema<PopupManager>& schema);

    /// Whether a popup that wants an answer is showing.
    bool PopupsOpen() const;
    /// Asks for a review if the player is due; answers whether it did.
    bool TryShowReviewRequestPopup();
    /// Tells the player something that happened before the game could show it, such as records lost to damage, once
    /// the kingdom is on the screen with no other popup over it. May be called before this manager exists.
    static void TellInKingdom(LocalizationKey message);

    Handle<tarnhold::LevelUpPopup> LevelUpPopup;
    Handle<tarnhold::ErrorMessagePopup> ErrorMessagePopup;
    Handle<tarnhold::AlwaysOnlinePopup> AlwaysOnlinePopup;
    Handle<tarnhold::ScreenBlockingLoadingPopup> ScreenBlockingLoadingPopup;
    Handle<tarnhold::BundleOfferPopup> BundleOfferPopup;
    Handle<tarnhold::WhatsNewPopup> WhatsNewPopup;
    Handle<tarnhold::AFKMatchRewardPopup> AFKMatchRewardPopup;
    Handle<tarnhold::PaymentConfirmationPopup> PaymentConfirmationPopup;
    Handle<tarnhold::EventPopup> EventPopup;
    Handle<tarnhold::SocialLoginOptionPopup> SocialLoginOptionPopup;
    Handle<tarnhold::RedeemCodePopup> RedeemCodePopup;
    Handle<tarnhold::GenericRewardsPopup> GenericRewardsPopup;
    Handle<tarnhold::ReviewRequestPopup> ReviewRequestPopup;
    Handle<tarnhold::ExitConfirmationPopup> ExitConfirmationPopup;
    Handle<tarnhold::ResourceAnimator> ResourceAnimator;
    Handle<tarnhold::LoadingSpinnerController> LoadingSpinnerController;

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnPlayFabLogin(bool succeeded);
    void ConsiderFetchingAFKRewards();
    static std::vector<LocalizationKey>& MessagesForKingdom();

    std::vector<Handle<SceneObject>> _interactablePopups;
    bool _checkAFKRewards = true;
    bool _loggedInAFKRewards = false;
    /// Seconds spent in the kingdom waiting for a login.
    float _afkRewardPopupTimer = 0;
    /// How long the kingdom waits for a login before it lets this run's away reward go.
    static constexpr float _afkRewardPopupTimerThreshold = 2.5f;
    /// The wins of a fetched reward that waits to be shown.
    std::optional<int> _afkRewardWins;
};

} // namespace tarnhold
