#pragma once

#include "game/online/matchmaking/WebService.h"

#include <functional>

namespace tarnhold {

struct AwayClaim;

/// Claims the rewards of away wins so that a lost answer loses none: the claim is saved before it is sent, sent
/// again until the server answers it, and granted once, by the wins the server says it took.
class AwayRewardClaims final {
public:
    /// `gold` is what was granted, after `Succeeded`.
    using Done = std::function<void(WebService::Outcome outcome, int gold)>;

    /// Saves a new claim, then sends it.
    static void Claim(int wins, int multiplier, Done done);

    /// Sends the claim that a lost answer left in the save. False, sending nothing, when there is none.
    static bool SendUnanswered(Done done = {});

private:
    static void Send(const AwayClaim& claim, Done done);
    /// Grants what the server took, unless the claim was settled meanwhile; answers the gold.
    static int Settle(const AwayClaim& claim, WebService::Outcome outcome, int taken);
};

} // namespace tarnhold
