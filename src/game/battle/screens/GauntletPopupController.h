#pragma once

#include "game/framework/ui/PanelControllerBase.h"

namespace tarnhold {

class Image;
class Label;

/// The kingdom's door to the gauntlet: the rewarded run once in 24 hours, and practice in between.
class GauntletPopupController final : public PanelControllerBase {
public:
    static void Describe(Schema<GauntletPopupController>& schema);

    /// Raised once a run is granted, rewarded or practice. The popup sits on the kingdom's screen, and the kingdom
    /// takes the player from there to the battle.
    static inline Event<> OnRunStarted;

    /// Shows what is known at once, and again when the server's timers have come.
    void OpenPopup();
    void ClosePopup() { Object().SetActive(false); }
    void StartButtonPressed();

    void UpdateContent() override;
    void UpdateEverySecond() override {}

private:
    void OnEnable() override;
    void UpdateTimer();

    Color _buttonPlayColor;
    Color _buttonPracticeColor;
    Handle<Label> _buttonText;
    Handle<Button> _startButton;
    Handle<Image> _startButtonFill;
    Handle<SceneObject> _rewardSummary;
    Handle<Label> _timer;

    bool _playChallenge = false;
};

} // namespace tarnhold
