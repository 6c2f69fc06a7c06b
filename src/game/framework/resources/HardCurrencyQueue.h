#pragma once

#include "game/framework/resources/HardCurrencyChange.h"

#include <set>

namespace tarnhold {

/// Sends the gem changes of the resources record to the backend: one at a time, oldest first, whenever it is
/// reachable. A refused gain is tried again after a pause; a refused spend is dropped, and taken back if its answer
/// was lost, as is a spend that an earlier run left unanswered. The backend makes each change once, however often it
/// is sent.
class HardCurrencyQueue final : public Tracked {
public:
    /// Gives the change its identity, appends it and saves.
    void Enqueue(HardCurrencyChange change);
    /// Call once a frame.
    void UpdateNotResolvedHardCurrencyBuffer();

    /// The identities of the changes confirmed in this run. They are kept here rather than in the resources record,
    /// because a cloud copy replaces that record and may bring a confirmed change back into the queue.
    std::set<std::string> ResolvedHardCurrencyChanges;

private:
    void TakeBack(const HardCurrencyChange& spend);
    void OnConfirmed(const HardCurrencyChange& change);
    void OnRefused(const HardCurrencyChange& change, bool mayHaveArrived);
    void TimeoutRequests(const HardCurrencyChange& change);

    DateTime _requestLimitEndingTime;
    bool _hcRequestInProgress = false;
};

} // namespace tarnhold
