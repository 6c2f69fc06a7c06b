#pragma once

#include "core/DateTime.h"
#include "core/Handle.h"
#include "core/Value.h"

namespace tarnhold {

/// Sends the events queued in `BehaviourData::UnsentEvents` to the backend: one at a time, at most one a second.
class PlayerEventQueue final : public Tracked {
public:
    static constexpr size_t MaxAnalyticsBufferSize = 100;

    /// A full queue loses its oldest event.
    void Add(const std::string& name, Value body);

    /// Sends the oldest event, if it is time. One that fails goes to the back of the queue.
    void SendNext();

private:
    DateTime _nextAnalyticsCallTimestamp;
    bool _analyticsEventSending = false;
};

} // namespace tarnhold
