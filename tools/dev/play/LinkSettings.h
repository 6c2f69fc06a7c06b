#pragma once

#include "dev/play/Script.h"

#include <chrono>
#include <map>
#include <string>

namespace tarnhold {

/// What the link between the game and its server does to the traffic on it.
struct LinkSettings {
    /// Each exchange takes this much longer: half on the way to the server, half on the way back. Opening a
    /// connection costs one such delay more, as a handshake over a slow link does.
    std::chrono::milliseconds Delay{0};
    /// The delay of each exchange varies evenly by up to this much either way.
    std::chrono::milliseconds Jitter{0};
    /// The share of answers, from 0 to 1, that never arrive, although the server has acted on the request.
    double Loss = 0;
    /// Operations (`ReportSandboxPurchase`) or web-service paths (`/match/results`) with how many of their next
    /// answers never arrive.
    std::map<std::string, int> Cuts;

    bool IsClean() const { return Delay.count() == 0 && Jitter.count() == 0 && Loss == 0 && Cuts.empty(); }

    /// Carries out `link delay MS [JITTER]`, `link lose PERCENT%`, `link drop OPERATION` or `link clean`. Throws
    /// for anything else, and for `link figures`, which only a running link can answer.
    void Apply(const ScriptLine& line);
};

} // namespace tarnhold
