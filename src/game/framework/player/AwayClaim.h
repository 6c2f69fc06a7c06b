#pragma once

#include "core/Schema.h"

namespace tarnhold {

/// A claim of away rewards that has been sent but not answered. It is kept in the save until the server answers it,
/// so that wins the server took while the answer was lost are still granted, once.
struct AwayClaim {
    static void Describe(Schema<AwayClaim>& schema);

    /// Names the claim to the server, which answers it alike when it comes again.
    std::string Id;
    /// The wins the player was shown; the server may take fewer.
    int Wins = 0;
    /// 1 for the plain reward; more after an advertisement, which also brings gems.
    int Multiplier = 1;
};

} // namespace tarnhold
