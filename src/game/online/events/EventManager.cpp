/*
 * Loads the live events from the title data and answers which one is active, how long it lasts,
 * and whether its popup or a store section may show. Initialize fills the event list and an index
 * of pointers into it, which the queries then read. An event is active when its switch is on, the
 * time is in its window and the client is recent enough. The popup and the store sections check
 * that first and the inventory afterwards.
 */
#include "game/online/events/EventManager.h"

#include "game/framework/player/PlayerData.h"
#include "game/framework/popups/PopupManager.h"
#include "game/online/backend/PlayFabManager.h"
#include "game/online/events/EventPopup.h"
#include "game/online/events/SemanticVersion.h"
#include "platform/Device.h"

namespace tarnhold {
namespace {

constexpr int LowestLevelForPopup = 3;

// An empty minimum shuts the client out, and so does a version on either side that does not parse.
// With a minimum of "1.9.0", client "1.10.0" passes because 10 is above 9, while "1.9.0-beta" does
// not.
bool IsClientRecentEnough(const std::string& minimumVersion) {
    if (minimumVersion.empty()) return false;
    try {
        return SemanticVersion(platform::Device::AppVersion()) >= SemanticVersion(minimumVersion);
    } catch (const std::invalid_argument& error) {
        Log::Error("IsEventActive version check failed: {}", error.what());
        return false;
    }
}

bool OwnsAny(const std::vector<std::string>& itemIds) {
    return PlayFabManager::Instance->HasAtLeastOneItemInInventory(itemIds);
}

bool IsStoreEventCategoryValid(const GameEvent& event, std::string_view storeEventCategoryId) {
    // The first active rule for the section decides, and later ones are not looked at. An owned
    // hiding item wins over an owned showing item, and an empty showing list sets no condition.
    for (const StoreEventCategoryRules& rule : event.StoreEventCategoryRules)
        if (rule.StoreEventCategoryID == storeEventCategoryId && rule.Active)
            return !OwnsAny(rule.HideIfOwnedAnyItemIDs) &&
                   (rule.ShowIfOwnedAnyItemIDs.empty() || OwnsAny(rule.ShowIfOwnedAnyItemIDs));
    return false;
}

} // namespace

DESCRIBE(EventManager) {}

void EventManager::Initialize() {
    _eventData = PlayFabManager::Instance->GetTitleDataValueOrDefault<EventWrapper>(EventPath);
    _eventLookup.clear();
    // The pointers lead into `_eventData.Events`, so the index has to be rebuilt whenever that
    // list changes. For a duplicate id, try_emplace keeps the earlier event.
    for (const GameEvent& event : _eventData.Events) _eventLookup.try_emplace(event.Id, &event);
}

const GameEvent* EventManager::GetActiveEventOrDefault() const {
    for (const GameEvent& event : _eventData.Events)
        if (IsEventActive(event)) return &event;
    return nullptr;
}

const GameEvent* EventManager::GetEventDataOrDefault(std::string_view eventId) const {
    const auto event = _eventLookup.find(eventId);
    return event == _eventLookup.end() ? nullptr : event->second;
}

bool EventManager::IsEventActive(std::string_view eventId) const {
    const GameEvent* event = GetEventDataOrDefault(eventId);
    return event && IsEventActive(*event);
}

bool EventManager::IsEventActive(const GameEvent& event) {
    return event.EventActive && event.IsInWindow() && IsClientRecentEnough(event.MinimumClientVersion);
}

TimeSpan EventManager::GetEventRemainingTime(std::string_view eventId) const {
    const GameEvent* event = GetEventDataOrDefault(eventId);
    return event ? event->GetRemainingTime() : TimeSpan{};
}

bool EventManager::ShouldShowStoreEventCategory(std::string_view eventId, std::string_view storeEventCategoryId) const {
    // The lookup on the right cannot give null, since IsEventActive is already false for an
    // unknown id.
    return IsEventActive(eventId) && IsStoreEventCategoryValid(*GetEventDataOrDefault(eventId), storeEventCategoryId);
}

bool EventManager::HasAcquiredEventItem(const GameEvent& gameEvent) {
    return OwnsAny(gameEvent.EventPopupSettings.HideIfOwnedAnyItemIDs);
}

void EventManager::ShowActiveEventPopup() const {
    const GameEvent* event = GetActiveEventOrDefault();
    if (!event) return;
    const EventPopupSettings& settings = event->EventPopupSettings;
    PlayerData& player = PlayerData::Current();
    if (!settings.ShowPopup || HasAcquiredEventItem(*event) || player.PlayerLevel < LowestLevelForPopup) return;

    // The time may have been written in UTC, or with another offset: moments are compared, not clock faces.
    const DateTime now = Clock::Now();
    const TimeSpan period = TimeSpan::FromHours(settings.PopupFrequencyHours);
    // With a period of 24 hours, a popup shown on Monday at 10:00 is held back up to and including
    // Tuesday at 10:00.
    if (player.LastTimeShowedEventPopup.ToUtc() >= now.ToUtc() - period) return;
    player.LastTimeShowedEventPopup = now;
    PopupManager::Instance->EventPopup->OpenPopup();
}

} // namespace tarnhold
