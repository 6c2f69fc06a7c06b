#pragma once

#include <functional>
#include <vector>

namespace tarnhold::platform {

/// Holds answers that are known at once until the next frame, so that callers see every service behave alike.
class Mailbox final {
public:
    void Post(std::function<void()> answer) { _answers.push_back(std::move(answer)); }

    /// Runs the answers in order. Those they post wait for the next delivery.
    void Deliver();

private:
    std::vector<std::function<void()>> _answers;
};

} // namespace tarnhold::platform
