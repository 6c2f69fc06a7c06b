#pragma once

#include "core/Event.h"
#include "game/framework/core/ImmortalSingletonBase.h"
#include "game/framework/popups/ConnectionOverlay.h"
#include "game/framework/text/LocalizationKey.h"

namespace tarnhold {

class AFKMatchRewardPopup;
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

    /// A popup of a later layer is bound by that layer, which alone knows its type: at static start-up it hands over
    /// a function that lists the popup's fields as `Describe` does, with `FIELDS`.
    static void DescribeLaterPopups(void (*describe)(Schema<PopupManager>& schema));

    /// Fired when the player is due for a review request; the popup's own layer shows it.
    static inline constinit Event<> OnReviewRequestDue;
    /// Fired once a run, after a login, when the away reward may be fetched: the one that fetches it, and first sends a
    /// claim whose answer was lost, hands the wins back through `OfferAwayReward`. `isFetchDue` says whether the last
    /// fetch lies far enough back for another.
    static inline constinit Event<bool> OnAwayRewardDue;
    /// Fired every frame in the kingdom, outside the first tutorial, while offered wins wait; a listener that shows
    /// them empties `wins`.
    static inline constinit Event<std::optional<int>&> OnAwayRewardWaiting;
    /// The wins of a fetched away reward, to be shown in the kingdom.
    void OfferAwayReward(int wins) { _afkRewardWins = wins; }

    Handle<tarnhold::LevelUpPopup> LevelUpPopup;
    Handle<tarnhold::ErrorMessagePopup> ErrorMessagePopup;
    Handle<ConnectionOverlay> AlwaysOnlinePopup;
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
    static std::vector<void (*)(Schema<PopupManager>&)>& LaterPopups();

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
