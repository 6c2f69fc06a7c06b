/*
 * Runs a poster against a clock: opening picks the poster and the length, each frame adds the time
 * watched, and reaching the length closes the screen. Every close, timed or by hand, tells the ad
 * network whether the whole length was watched.
 */
#include "game/online/screens/HouseAdScreen.h"

#include "engine/Widgets.h"
#include "game/framework/text/TranslationService.h"
#include "platform/Platform.h"

namespace tarnhold {
namespace {

platform::AdNetwork& Network() {
    return platform::Platform::Get().Ads;
}

} // namespace

DESCRIBE(HouseAdScreen) {
    FIELDS(_posters, _progress, _countdown, _rewardedSeconds, _interstitialSeconds);
    OPERATIONS(Click, Close);
}

void HouseAdScreen::Open(platform::AdKind kind) {
    _kind = kind;
    _length = kind == platform::AdKind::Rewarded ? _rewardedSeconds : _interstitialSeconds;
    _watched = 0;
    // With three posters, the fourth opening has `_timesOpened` at 3 and shows the first again.
    // Without posters the loop never runs, so there is no division by zero.
    for (size_t i = 0; i < _posters.size(); ++i) _posters[i]->SetActive(i == _timesOpened % _posters.size());
    ++_timesOpened;
    Object().SetActive(true);
    ShowProgress();
}

void HouseAdScreen::OnUpdate() {
    if (Network().IsPaused()) return;
    _watched += Time::Delta();
    _watched < _length ? ShowProgress() : Close();
}

void HouseAdScreen::ShowProgress() {
    _progress->FillAmount = Clamp01(_watched / _length);
    // Rounded up, so 3.2 seconds left read as 4, and 0 is not shown while time remains.
    _countdown->Text = Translate(_kind == platform::AdKind::Rewarded ? "HouseAdRewardIn" : "HouseAdEndsIn",
                                 CeilToInt(_length - _watched));
}

void HouseAdScreen::Click() {
    Network().ReportClick();
}

void HouseAdScreen::Close() {
    Object().SetActive(false);
    Network().ReportClose(_watched >= _length);
}

} // namespace tarnhold
