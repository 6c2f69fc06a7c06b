/*
 * Rewrites a label with the longest win streak on enabling, on a language change, and when an
 * update finds a streak other than the one last written.
 */
#include "game/online/matchmaking/WinstreakFieldController.h"

#include "engine/Widgets.h"
#include "game/framework/player/PlayerData.h"
#include "game/framework/text/TranslationService.h"
#include "game/online/matchmaking/PlayerProfileWinStreak.h"

namespace tarnhold {

DESCRIBE(WinstreakFieldController) {
    FIELDS(_winstreakTextField);
}

void WinstreakFieldController::OnEnable() {
    // Language changes go unheard while disabled, so the text is written anew before subscribing.
    WriteText();
    TranslationService::Instance->OnLanguageChanged.Subscribe(this, &WinstreakFieldController::WriteText);
}

void WinstreakFieldController::UpdateView() {
    if (PlayerData::Current().LongestWinStreak != _previousWinStreak) WriteText();
}

void WinstreakFieldController::OnDisable() {
    // The service may already be gone when this runs.
    if (TranslationService::Instance) TranslationService::Instance->OnLanguageChanged.Unsubscribe(this);
}

void WinstreakFieldController::WriteText() {
    // Remembered on each write, so that UpdateView compares against what the label shows.
    _previousWinStreak = PlayerData::Current().LongestWinStreak;
    _winstreakTextField->Text = TranslationService::Instance->Get(PlayerProfileWinStreak(_previousWinStreak));
}

} // namespace tarnhold
