/*
 * Buffers analytics events in the behaviour data and passes them to the backend as `SendNext` is
 * called again and again. The sending flag and the timestamp together pace the calls.
 */
#include "game/online/backend/PlayerEventQueue.h"

#include "core/Schema.h"
#include "game/framework/core/Pause.h"
#include "game/online/analytics/BehaviourData.h"
#include "game/online/backend/CallBackend.h"

namespace tarnhold {
namespace {

constexpr TimeSpan SendInterval{TimeSpan::TicksPerSecond};

} // namespace

void PlayerEventQueue::Add(const std::string& name, Value body) {
    std::vector<PlayerEvent>& queue = BehaviourData::Current().UnsentEvents;
    if (queue.size() >= MaxAnalyticsBufferSize) queue.erase(queue.begin());
    queue.push_back({name, std::move(body), Clock::Now()});
}

void PlayerEventQueue::SendNext() {
    std::vector<PlayerEvent>& queue = BehaviourData::Current().UnsentEvents;
    if (_analyticsEventSending || queue.empty()) return;

    const DateTime now = Clock::UtcNow();
    if (IsPausing(_nextAnalyticsCallTimestamp, SendInterval, now)) return;

    const PlayerEvent event = std::move(queue.front());
    queue.erase(queue.begin());
    // A nameless event is dropped before the flag and the timestamp are set, so the next call can
    // send another one at once.
    if (event.EventName.empty()) return;

    _analyticsEventSending = true;
    // Counted from the start of a request, so a failed event also has to wait its turn.
    _nextAnalyticsCallTimestamp = now + SendInterval;
    const auto onSent = [this, name = event.EventName](const PlayFabResultCommon&) {
        _analyticsEventSending = false;
        Log::Info("Analytics event {} sent", name);
    };
    const auto onError = [this, event](const PlayFabError& error) {
        _analyticsEventSending = false;
        Log::Info("Unable to send player event {} due to an error {}", event.EventName, error.Report());
        // The queue is looked up again because the answer comes later, when the reference taken
        // above may no longer hold.
        BehaviourData::Current().UnsentEvents.push_back(event);
    };
    CallBackend(this, "WritePlayerEvent", ToValue(event), onSent, onError);
}

} // namespace tarnhold
