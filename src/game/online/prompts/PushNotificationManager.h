#pragma once

#include "game/framework/core/ImmortalSingletonBase.h"

namespace tarnhold {

class Job;

/// The number is the notification's id, so at most one of each is pending; the name is its intent data.
NAMED_ENUM(NotificationType, PassiveSpiritFull, JobReady);
/// The member name is the channel's id.
NAMED_ENUM(NotificationChannelID, TH_PassiveGainChannelID, TH_KingdomNotificationsChannelID);
NAMED_ENUM(AndroidChannelName, TH_PassiveGainChannel, TH_KingdomNotificationsChannel);
NAMED_ENUM(NotificationChannelDescriptions, TH_SomePassiveGainIsFull, TH_SomethingInKingdomIsReady);
/// The member name is the large icon's picture.
NAMED_ENUM(NotificationIconID, th_notificationicon_01);

/// While the game is in the background, has the device tell the player when spirit is full and when a job is done.
class PushNotificationManager final : public ImmortalSingletonBase<PushNotificationManager> {
public:
    static void Describe(Schema<PushNotificationManager>& schema);

    /// In minutes; a whole day when it would be less than an hour.
    static float TimeUntilEnergyIsFull();
    /// The shortest running job, which need not be the next to end; null without one.
    static const Job* NextJobReady();

    void ScheduledNotifications() const;
    static void CancelNotifications();
    static void CancelSpecificAndroidNotificationType(NotificationType type);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnFocusChanged(bool hasFocus) override { Reschedule(!hasFocus); }
    void OnPauseChanged(bool isPaused) override { Reschedule(isPaused); }
    void Reschedule(bool inBackground) const;

    void SetUpAndroidChannel(NotificationChannelID channelId, AndroidChannelName channelName,
                             NotificationChannelDescriptions channelDescription) const;
    static void NewScheduledAndroidNotification(const std::string& title, const std::string& text, float minutes,
                                                NotificationChannelID channel, bool autoCancelBytouch,
                                                NotificationType type);

    OrderedMap<AndroidChannelName, std::string> _notificationChannelNameLookup{
        {AndroidChannelName::TH_PassiveGainChannel, "Spirit: Passive Refill"},
        {AndroidChannelName::TH_KingdomNotificationsChannel, "Kingdom: Task Ready"},
    };
    OrderedMap<NotificationChannelDescriptions, std::string> _notificationChannelDescriptionLookup{
        {NotificationChannelDescriptions::TH_SomePassiveGainIsFull, "Spirit has been recharged."},
        {NotificationChannelDescriptions::TH_SomethingInKingdomIsReady, "A job has finished in Kingdom."},
    };
};

} // namespace tarnhold
