#pragma once

namespace tarnhold {

/// How analytics treat a developer's account: grants that the developer panel makes are never reported, and the
/// developer's own events are sent only while the panel asks for them.
class DeveloperAnalytics final {
public:
    /// The source type and source id of every cheat's grant, which analytics leave out.
    static constexpr const char* CheatSource = "CHEAT";

    /// Whether a developer's analytics events are sent; false at every start.
    static bool Send() { return _send; }
    static void ToggleSend() { _send = !_send; }

private:
    static inline bool _send = false;
};

} // namespace tarnhold
