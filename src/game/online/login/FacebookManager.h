#pragma once

#include "game/framework/core/ImmortalSingletonBase.h"

namespace tarnhold {

/// Activates the social network's SDK, and sends it app events.
class FacebookManager final : public ImmortalSingletonBase<FacebookManager> {
public:
    static void Describe(Schema<FacebookManager>& schema);

    /// Initialises the SDK first when needed.
    void Activate();

    /// Activates, and waits for that for at most `timeout` seconds.
    Routine ActivateAsync(float timeout);

    static void LogAppEvent(const std::string& logEventName, const std::string& progressionStatus,
                            const std::string& scene, const std::string& playerAction);

private:
    bool _waitingActivation = false;
};

} // namespace tarnhold
