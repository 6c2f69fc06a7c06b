/*
 * Offers either the rewarded gauntlet run or a practice run, as the player manager allows at the
 * last refresh. The refresh keeps that answer in one flag, which sets the button's colour and
 * text, swaps the reward summary for the countdown, and later decides what a press does. Practice
 * starts at once; a rewarded run starts only from the callback that reports the gauntlet timer as
 * set.
 */
#include "game/battle/screens/GauntletPopupController.h"

#include "engine/Widgets.h"
#include "game/framework/core/Utility.h"
#include "game/framework/player/PlayerManager.h"
#include "game/framework/popups/ErrorMessagePopup.h"
#include "game/framework/popups/LoadingSpinnerController.h"
#include "game/framework/popups/PopupManager.h"
#include "game/framework/text/TranslationService.h"

namespace tarnhold {
namespace {

constexpr TimeSpan TimeBetweenChallenges{TimeSpan::TicksPerDay};

void StartRun(bool rewarded) {
    PlayerManager::Instance->StartGauntletChallenge(rewarded);
    GauntletPopupController::OnRunStarted();
}

} // namespace

DESCRIBE(GauntletPopupController) {
    schema.Base<PanelControllerBase>();
    FIELDS(_buttonPlayColor, _buttonPracticeColor, _buttonText, _startButton, _startButtonFill, _rewardSummary, _timer);
    OPERATIONS(OpenPopup, ClosePopup, StartButtonPressed);
}

void GauntletPopupController::OnEnable() {
    if (_initialize) Initialize();
}

void GauntletPopupController::OpenPopup() {
    // Has to come before the refresh, which returns early on an inactive object.
    Object().SetActive(true);
    UpdateContent();
    PlayerManager::Instance->FetchPlayerTimers(WhileAlive(this, [this] { UpdateContent(); }));
}

void GauntletPopupController::UpdateContent() {
    // Closing only deactivates the object, so the reply with the timers can still arrive while the
    // popup is hidden.
    if (!Object().IsActive()) return;
    _playChallenge = PlayerManager::Instance->CanStartGauntletChallenge();
    _startButtonFill->Tint = _playChallenge ? _buttonPlayColor : _buttonPracticeColor;
    _buttonText->Text = Translate(_playChallenge ? LocalizationKey::GameModePlay : LocalizationKey::GameModePractice);
    _rewardSummary->SetActive(_playChallenge);
    _timer->Object().SetActive(!_playChallenge);
    UpdateTimer();
}

void GauntletPopupController::UpdateTimer() {
    _timer->Text = Translate(LocalizationKey::GauntletModeTryAgainIn);
    // Five hours after the timer was set this shows 24 - 5 = 19 hours. Without a known timer the
    // label keeps the translated text alone.
    if (const auto elapsed = PlayerManager::Instance->GetServerTimerTimeSpan(PlayerServerTimers::Gauntlet))
        _timer->Text += " " + Utility::GetPrettyTime(TimeBetweenChallenges - *elapsed);
}

void GauntletPopupController::StartButtonPressed() {
    if (!_playChallenge) return StartRun(false);

    // The day's run is spent on the server before it starts, so that leaving cannot win it back.
    _startButton->Interactable = false;
    PopupManager::Instance->LoadingSpinnerController->StartLoading();
    const auto onSuccess = [] {
        PopupManager::Instance->LoadingSpinnerController->StopLoading();
        StartRun(true);
    };
    // The button's handle is captured instead of the popup, and tested before use, because the
    // answer may come after the button is gone.
    const auto onFailure = [button = _startButton] {
        PopupManager::Instance->LoadingSpinnerController->StopLoading();
        PopupManager::Instance->ErrorMessagePopup->ShowPopup(LocalizationKey::NoServerConnection);
        if (button) button->Interactable = true;
    };
    PlayerManager::Instance->SetPlayerTimer(PlayerServerTimers::Gauntlet, onSuccess, onFailure);
}

} // namespace tarnhold
