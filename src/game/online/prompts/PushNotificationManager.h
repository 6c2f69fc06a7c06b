#pragma once

#include "game/framework/core/ImmortalSingletonBase.h"

namespace tarnhold {

/// The number is the notification's id, so at most one of each is pending; the name is its intent data.
NAMED_ENUM(NotificationType, PassiveSpiritFull, JobReady);

/// While the game is in the background, has the device tell the player when spirit is full and when a job is done.
class PushNotificationManager final : public ImmortalSingletonBase<PushNotificationManager> {
public:
    static void Describe(Schema<PushNotificationManager>& schema);

    /// In minutes; a whole day when it would be less than an hour.
    static float TimeUntilEnergyIsFull();

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnFocusChanged(bool hasFocus) override { Reschedule(!hasFocus); }
    void OnPauseChanged(bool isPaused) override { Reschedule(isPaused); }

    static void Reschedule(bool inBackground);
};

} // namespace tarnhold
