#pragma once

#include <functional>
#include <set>
#include <string>

namespace tarnhold {

/// Collects what is wrong with the data, so that one run tells it all.
class DataReport final {
public:
    /// Prints the problem, unless it was printed before.
    void Add(const std::string& problem);
    /// Runs one check; what it throws is a problem.
    void Check(const std::function<void()>& check);

    size_t Checks() const { return _checks; }
    size_t Problems() const { return _problems.size(); }

private:
    std::set<std::string> _problems;
    size_t _checks = 0;
};

/// Loads all of data/ with the game's own loaders, without running any of it. Returns the exit status.
int CheckData();

} // namespace tarnhold
