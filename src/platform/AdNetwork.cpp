/*
 * Keeps track of which advertisement is loaded or showing and reports each step to one listener.
 * Showing marks the kind as current and opens the game's screen, which later reports clicks and
 * the close back here. Signals go through the mailbox, so the listener never runs inside the call
 * that caused them.
 */
#include "platform/AdNetwork.h"

#include "core/Log.h"
#include "platform/HttpClient.h"
#include "platform/Mailbox.h"

namespace tarnhold::platform {

void AdNetwork::LoadInterstitial() {
    // A repeated load is ignored without a further `Ready`.
    if (!_listener || _interstitialLoaded) return;
    if (!_http.IsReachable()) return Signal(AdKind::Interstitial, AdSignal::LoadFailed, "The network is unreachable");
    _interstitialLoaded = true;
    Signal(AdKind::Interstitial, AdSignal::Ready);
}

bool AdNetwork::IsReady(AdKind kind) const {
    if (!_listener || _showing) return false;
    // A loaded interstitial stays ready even if the network is lost afterwards.
    return kind == AdKind::Interstitial ? _interstitialLoaded : _http.IsReachable();
}

void AdNetwork::Show(AdKind kind) {
    if (!IsReady(kind)) return Signal(kind, AdSignal::ShowFailed, "No advertisement is ready");
    if (!OpenScreen) return Signal(kind, AdSignal::ShowFailed, "There is no screen to show it on");

    // Set before the screen opens, since click and close reports are dropped while nothing is
    // showing.
    _showing = kind;
    OpenScreen(kind);
    Signal(kind, AdSignal::Opened);
    if (kind == AdKind::Interstitial) {
        // Used up by being shown, so the next one needs a new `LoadInterstitial`.
        _interstitialLoaded = false;
        Signal(kind, AdSignal::ShowSucceeded);
    }
}

void AdNetwork::LogState() const {
    Log::Info("House advertisements: initialised {}, consent {}, screen {}, interstitial ready {}, rewarded ready {}",
              bool(_listener), _consent, bool(OpenScreen), IsReady(AdKind::Interstitial), IsReady(AdKind::Rewarded));
}

void AdNetwork::ReportClick() {
    if (_showing) Signal(*_showing, AdSignal::Clicked);
}

void AdNetwork::ReportClose(bool watchedToTheEnd) {
    if (!_showing) return;
    // Cleared at once, so a second close report does nothing and the listener can already show the
    // next advertisement.
    const AdKind kind = *std::exchange(_showing, std::nullopt);
    // The reward waits for the close, so that what it sets off does not happen unseen behind the advertisement.
    if (kind == AdKind::Rewarded && watchedToTheEnd) Signal(kind, AdSignal::Rewarded);
    Signal(kind, AdSignal::Closed);
}

void AdNetwork::Signal(AdKind kind, AdSignal signal, const std::string& error) {
    // Captured by copy, because `error` may refer to a temporary that is gone when the mailbox
    // runs this.
    if (_listener) _mailbox.Post([=, this] { _listener(kind, signal, error); });
}

} // namespace tarnhold::platform
