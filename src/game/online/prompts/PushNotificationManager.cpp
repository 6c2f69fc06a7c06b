/*
 * Keeps at most two device notifications pending, one for full spirit and one for a finished job,
 * and only while the game is in the background. Creation registers the channels and withdraws what
 * is pending. After that, each change of focus or pause goes through `Reschedule`, which cancels
 * both and, on the way to the background, schedules them again from the current spirit and jobs.
 * Enum values tie the steps together: the type's number is the id used to schedule and to cancel,
 * and its name comes back as the intent when the notification is touched.
 */
#include "game/online/prompts/PushNotificationManager.h"

#include "engine/Scene.h"
#include "game/framework/config/Constants.h"
#include "game/framework/resources/ResourceManager.h"
#include "game/framework/text/TranslationService.h"
#include "game/kingdom/jobs/JobManager.h"
#include "game/online/analytics/AnalyticsManager.h"
#include "platform/Platform.h"

namespace tarnhold {
namespace {

constexpr int64_t MinutesPerHour = 60;
constexpr int64_t MinutesPerDay = 24 * MinutesPerHour;

platform::Notifications& Notifications() {
    return platform::Platform::Get().Notifications;
}

std::string JobDoneText(const Job& job) {
    // A job without a defined type gets an empty text; its notification is still scheduled, with
    // the title alone.
    if (job.JobType == JobType::NotDefinedYet) return "";
    return Translate(job.IsUpgrade() ? LocalizationKey::NotificationBuildingComplete
                                     : LocalizationKey::NotificationJobComplete);
}

} // namespace

DESCRIBE(PushNotificationManager) {}

void PushNotificationManager::OnCreate() {
    if (!InitializeSingleton()) return;
    SetUpAndroidChannel(NotificationChannelID::TH_PassiveGainChannelID, AndroidChannelName::TH_PassiveGainChannel,
                        NotificationChannelDescriptions::TH_SomePassiveGainIsFull);
    SetUpAndroidChannel(NotificationChannelID::TH_KingdomNotificationsChannelID,
                        AndroidChannelName::TH_KingdomNotificationsChannel,
                        NotificationChannelDescriptions::TH_SomethingInKingdomIsReady);
    // Starting counts as being in the foreground, so this only cancels, which also withdraws what
    // an earlier run left pending.
    Reschedule(false);
}

void PushNotificationManager::SetUpAndroidChannel(NotificationChannelID channelId, AndroidChannelName channelName,
                                                  NotificationChannelDescriptions channelDescription) const {
    // `NewScheduledAndroidNotification` names its channel by the same `NameOf`, so the two match
    // only while both use the enum member's name. A new channel also needs an entry in both
    // lookups.
    Notifications().RegisterChannel(NameOf(channelId), {_notificationChannelNameLookup.at(channelName),
                                                        _notificationChannelDescriptionLookup.at(channelDescription)});
}

void PushNotificationManager::OnUpdate() {
    // On a desktop the game is already running when a notification is touched, so this is asked all the time.
    if (const std::string intent = Notifications().TakeTouchedIntent(); !intent.empty())
        AnalyticsManager::SendNotificationPressedAnalytics(intent);
}

void PushNotificationManager::Reschedule(bool inBackground) const {
    // Focus and pause can both report the same switch to the background. Cancelling first makes
    // the second call replace the first one's notifications, and removes a job notification that
    // no longer has a job.
    CancelNotifications();
    if (inBackground) ScheduledNotifications();
}

void PushNotificationManager::CancelNotifications() {
    // Going through the whole enum means that a new type is cancelled without a change here.
    for (const NotificationType type : EnumValues<NotificationType>()) CancelSpecificAndroidNotificationType(type);
}

void PushNotificationManager::CancelSpecificAndroidNotificationType(NotificationType type) {
    Notifications().Cancel(static_cast<int>(type));
}

void PushNotificationManager::ScheduledNotifications() const {
    // Scheduled even when spirit is already full: `TimeUntilEnergyIsFull` then gives a day.
    NewScheduledAndroidNotification(Translate(LocalizationKey::NotificationSpiritFullTitle),
                                    Translate(LocalizationKey::NotificationSpiritFull), TimeUntilEnergyIsFull(),
                                    NotificationChannelID::TH_PassiveGainChannelID, true,
                                    NotificationType::PassiveSpiritFull);
    // The seconds become a float before the division, so 90 seconds give 1.5 minutes and not 1.
    if (const Job* job = NextJobReady())
        NewScheduledAndroidNotification(Translate(LocalizationKey::NotificationKingdomTitle), JobDoneText(*job),
                                        static_cast<float>(job->GetRemainingSeconds()) / 60,
                                        NotificationChannelID::TH_KingdomNotificationsChannelID, true,
                                        NotificationType::JobReady);
}

const Job* PushNotificationManager::NextJobReady() {
    const std::vector<Job>& jobs = JobManager::Instance->GetActiveJobs();
    // On an empty list `min_element` would return the end, which must not be dereferenced. Among
    // jobs of equal length the first one wins.
    if (jobs.empty()) return nullptr;
    return &*std::ranges::min_element(jobs, {}, &Job::GetJobLength);
}

void PushNotificationManager::NewScheduledAndroidNotification(const std::string& title, const std::string& text,
                                                              float minutes, NotificationChannelID channel,
                                                              bool autoCancelBytouch, NotificationType type) {
    Notifications().Schedule({.Id = static_cast<int>(type),
                              .ChannelId = NameOf(channel),
                              .Title = title,
                              .Text = text,
                              .FireTime = Clock::Now() + TimeSpan::FromMinutes(minutes),
                              .IntentData = NameOf(type),
                              .Icon = NameOf(NotificationIconID::th_notificationicon_01),
                              .CancelOnTouch = autoCancelBytouch});
}

float PushNotificationManager::TimeUntilEnergyIsFull() {
    const int64_t maximum = ResourceManager::GetMaxSpiritPoints();
    const int64_t missing = maximum - PlayerResourceData::Current().SpiritPoints;
    // The missing share of the full refill time: with a maximum of 100, 40 points held and 10
    // hours to refill, 60 * 10 * 60 / 100 = 360 minutes. A maximum of zero is caught before the
    // division.
    const int64_t minutes =
        maximum == 0 ? 0 : missing * Constants::Reference().HoursToMaxedGamePoints * MinutesPerHour / maximum;
    // With 95 of those 100 points the result is 30 minutes, which becomes 1440. Full spirit (0)
    // and spirit above the maximum (negative) end up there too.
    return static_cast<float>(minutes < MinutesPerHour ? MinutesPerDay : minutes);
}

} // namespace tarnhold
