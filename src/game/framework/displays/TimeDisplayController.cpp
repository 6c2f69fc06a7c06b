/*
 * Writes a job's remaining time and switches its skip button. Nothing here updates by itself: each
 * call of RemainingTime reads the clock anew, so the caller must repeat it to keep the countdown
 * moving.
 */
#include "game/framework/displays/TimeDisplayController.h"

#include "engine/ui/Label.h"
#include "game/framework/player/PlayerData.h"

namespace tarnhold {

DESCRIBE(TimeDisplayController) {
    FIELDS(_timeDisplayText, _timeSkipButton);
}

std::string TimeDisplayController::FormatRemaining(TimeSpan remaining) {
    const int hours = FloorToInt(remaining.TotalHours());
    return fmt::format("{}{:02}:{:02} <sprite=38>", hours > 0 ? fmt::format("{}:", hours) : "", remaining.Minutes(),
                       remaining.Seconds());
}

bool TimeDisplayController::RemainingTime(DateTime end) {
    const TimeSpan remaining = end - Clock::Now();
    const bool isRunning = remaining > TimeSpan{};
    _timeDisplayText->Text = isRunning ? FormatRemaining(remaining) : _noMoreTimeRemainingMessage;
    Object().SetActive(true);

    // By default the button shows exactly while time remains. In the first tutorial an empty
    // answer skips the call below and leaves the button alone; once time is up, the tutorial is
    // not asked and the button hides.
    std::optional<bool> offer = isRunning;
    if (isRunning && PlayerData::Current().InFirstTutorial()) {
        offer = TutorialSkipOffer();
    }
    if (offer) ShowSkipButton(*offer);
    return isRunning;
}

void TimeDisplayController::SetNoMoreTimeRemainingMessage(const std::string& message, bool updateInstantly) {
    _noMoreTimeRemainingMessage = message;
    // Otherwise the message waits for the next RemainingTime call that finds no time left.
    if (updateInstantly) _timeDisplayText->Text = message;
}

void TimeDisplayController::ShowSkipButton(bool show) {
    if (_timeSkipButton) _timeSkipButton->SetActive(show);
}

} // namespace tarnhold
