/*
 * Appends app events to a journal once the mailbox has delivered the initialization; earlier
 * events are dropped, not queued.
 */
#include "platform/SocialNetwork.h"

#include "platform/Mailbox.h"

namespace tarnhold::platform {

void SocialNetwork::Init(std::function<void()> onDone) {
    _mailbox.Post([this, onDone] {
        // Set before the callback, so that events logged from within it are recorded.
        _initialized = true;
        onDone();
    });
}

void SocialNetwork::ActivateApp() const {
    if (_initialized) _journal.Append("Activation", Value::Map());
}

void SocialNetwork::LogAppEvent(std::string_view name, std::optional<float> valueToSum, const Value& parameters) const {
    if (!_initialized) return;
    Value fields = Value::Map({{"Name", name}});
    // A sum of 0 is written, while a missing one leaves no field.
    if (valueToSum) fields["Value"] = *valueToSum;
    if (!parameters.IsNull()) fields["Parameters"] = parameters;
    _journal.Append("AppEvent", fields);
}

} // namespace tarnhold::platform
