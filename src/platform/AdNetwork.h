#pragma once

#include "core/Enum.h"

#include <functional>
#include <optional>
#include <string>

namespace tarnhold::platform {

class HttpClient;
class Mailbox;

enum class AdKind { Interstitial, Rewarded };

/// An interstitial goes `Opened`, `ShowSucceeded`, `Closed`; a rewarded advertisement `Opened`, `Rewarded` (unless it
/// is closed early), `Closed`.
NAMED_ENUM(AdSignal, Ready, LoadFailed, ShowSucceeded, ShowFailed, Rewarded, Clicked, Closed, Opened);

/// House advertisements. This keeps the rules of loading and showing; a screen of the game draws them.
class AdNetwork final {
public:
    using Listener = std::function<void(AdKind, AdSignal, const std::string& error)>;

    AdNetwork(const HttpClient& http, Mailbox& mailbox) : _http(http), _mailbox(mailbox) {}

    /// Nothing is ready before this. Signals come in a later frame than their cause.
    void Initialize(Listener listener) { _listener = std::move(listener); }
    void SetConsent(bool consent) { _consent = consent; }

    /// Each interstitial must be loaded first. Rewarded advertisements are ready whenever the network is reachable.
    void LoadInterstitial();
    bool IsReady(AdKind kind) const;

    /// The screen opens, and blocks input, inside the call.
    void Show(AdKind kind);

    /// A paused advertisement does not count as being watched.
    void SetPaused(bool paused) { _paused = paused; }
    bool IsPaused() const { return _paused; }

    void LogState() const;

    /// Set by the screen that draws the advertisements; without one, showing fails.
    std::function<void(AdKind)> OpenScreen;

    /// What the screen reports.
    void ReportClick();
    void ReportClose(bool watchedToTheEnd);

private:
    void Signal(AdKind kind, AdSignal signal, const std::string& error = "");

    const HttpClient& _http;
    Mailbox& _mailbox;
    Listener _listener;
    std::optional<AdKind> _showing;
    bool _interstitialLoaded = false;
    bool _consent = false;
    bool _paused = false;
};

} // namespace tarnhold::platform
