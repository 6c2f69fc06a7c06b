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

constexpr const char* PassiveGainChannel = "TH_PassiveGainChannelID";
constexpr const char* KingdomChannel = "TH_KingdomNotificationsChannelID";
constexpr const char* Icon = "th_notificationicon_01";
constexpr int64_t MinutesPerHour = 60;
constexpr int64_t MinutesPerDay = 24 * MinutesPerHour;

platform::Notifications& Notifications() {
    return platform::Platform::Get().Notifications;
}

void Schedule(NotificationType type, const char* channel, LocalizationKey title, std::string text, float minutes) {
    Notifications().Schedule({.Id = static_cast<int>(type),
                              .ChannelId = channel,
                              .Title = Translate(title),
                              .Text = std::move(text),
                              .FireTime = Clock::Now() + TimeSpan::FromMinutes(minutes),
                              .IntentData = NameOf(type),
                              .Icon = Icon});
}

std::string JobDoneText(const Job& job) {
    if (job.JobType == JobType::NotDefinedYet) return "";
    return Translate(job.IsUpgrade() ? LocalizationKey::NotificationBuildingComplete
                                     : LocalizationKey::NotificationJobComplete);
}

} // namespace

DESCRIBE(PushNotificationManager) {}

void PushNotificationManager::OnCreate() {
    if (!InitializeSingleton()) return;
    Notifications().RegisterChannel(PassiveGainChannel, {"Spirit: Passive Refill", "Spirit has been recharged."});
    Notifications().RegisterChannel(KingdomChannel, {"Kingdom: Task Ready", "A job has finished in Kingdom."});
    Reschedule(false);
}

void PushNotificationManager::OnUpdate() {
    // On a desktop the game is already running when a notification is touched, so this is asked all the time.
    if (const std::string intent = Notifications().TakeTouchedIntent(); !intent.empty())
        AnalyticsManager::SendNotificationPressedAnalytics(intent);
}

void PushNotificationManager::Reschedule(bool inBackground) {
    for (const NotificationType type : EnumValues<NotificationType>()) Notifications().Cancel(static_cast<int>(type));
    if (!inBackground) return;

    Schedule(NotificationType::PassiveSpiritFull, PassiveGainChannel, LocalizationKey::NotificationSpiritFullTitle,
             Translate(LocalizationKey::NotificationSpiritFull), TimeUntilEnergyIsFull());

    const std::vector<Job>& jobs = JobManager::Instance->GetActiveJobs();
    if (jobs.empty()) return;
    // The shortest job, which need not be the next to end.
    const Job& job = *std::ranges::min_element(jobs, {}, &Job::GetJobLength);
    Schedule(NotificationType::JobReady, KingdomChannel, LocalizationKey::NotificationKingdomTitle, JobDoneText(job),
             static_cast<float>(job.GetRemainingSeconds()) / 60);
}

float PushNotificationManager::TimeUntilEnergyIsFull() {
    const int64_t maximum = ResourceManager::GetMaxSpiritPoints();
    const int64_t missing = maximum - PlayerResourceData::Current().SpiritPoints;
    const int64_t minutes =
        maximum == 0 ? 0 : missing * Constants::Reference().HoursToMaxedGamePoints * MinutesPerHour / maximum;
    return static_cast<float>(minutes < MinutesPerHour ? MinutesPerDay : minutes);
}

} // namespace tarnhold
