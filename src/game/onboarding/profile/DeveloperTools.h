#pragma once

#include "engine/Scene.h"
#include "game/online/analytics/DeveloperAnalytics.h"

namespace tarnhold {

class InputField;
class Label;

/// The test and cheat actions of the developer panel. Each does nothing unless the account is a developer's.
class DeveloperTools final : public Component {
public:
    static void Describe(Schema<DeveloperTools>& schema);

    /// The source type and source id of every cheat's grant, which analytics leave out.
    static constexpr const char* CheatSource = DeveloperAnalytics::CheatSource;

    /// Whether a developer's analytics events are sent; false at every start.
    static bool SendAnalytics() { return DeveloperAnalytics::Send(); }

    void ToggleDevButtons();
    void ToggleAnalytics();
    void CheatResourcesAndItems();
    /// Moves jobs, offers and the review prompt an hour on.
    void TimeskipButtonPressed();
    void ShowInterstitial();
    void ShowRewarded();
    /// With the number of wins typed into `BattleResultCount`.
    void ShowAFKReward();
    void PrintActiveFeature();
    void PrintSaves();
    void PrintState();
    /// Asks the backend for the inventory once more, outside the usual fetches.
    void FetchInventoryAgain();
    void GenericRewardsTest();
    void AdvanceActiveQuest();
    void ShowReviewPopup();
    /// Wipes the local and the cloud save, and quits.
    void ResetAndRestartGame();

    Handle<InputField> BattleResultCount;
    Handle<SceneObject> DevButtons;
    Handle<Label> AnalyticsStateText;

private:
    void OnEnable() override { ShowAnalyticsState(); }
    void ShowAnalyticsState();
};

} // namespace tarnhold
