#pragma once

#include "platform/EventJournal.h"

#include <functional>
#include <optional>

namespace tarnhold::platform {

class Mailbox;

/// A social network's app events, written to analytics/social.jsonl in the user folder. Nothing leaves the machine,
/// and nothing is recorded before `Init` has completed.
class SocialNetwork final {
public:
    SocialNetwork(const std::filesystem::path& userFolder, Mailbox& mailbox)
        : _journal(userFolder / "analytics/social.jsonl"), _mailbox(mailbox) {}

    /// Completes in a later frame.
    void Init(std::function<void()> onDone);
    bool IsInitialized() const { return _initialized; }

    void ActivateApp() const;
    void LogAppEvent(std::string_view name, std::optional<float> valueToSum, const Value& parameters = {}) const;

private:
    EventJournal _journal;
    Mailbox& _mailbox;
    bool _initialized = false;
};

} // namespace tarnhold::platform
