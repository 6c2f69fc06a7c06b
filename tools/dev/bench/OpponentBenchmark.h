#pragma once

namespace tarnhold {

/// The median cost of one opponent request, in microseconds, in two realms of very different size.
struct OpponentBenchmark {
    double Among1000 = 0;
    double Among100000 = 0;

    double Ratio() const { return Among100000 / Among1000; }

    /// Fills two temporary databases, and takes a few seconds.
    static OpponentBenchmark Run();
};

} // namespace tarnhold
