/*
 * Holds notifications by id until they fall due, then shows them on the desktop through libnotify.
 * Schedule puts one in `_pending`, and Update turns it into a Bubble in `_shown`, which closes it
 * when erased. A touch comes back through GLib during Update and leaves its intent in
 * `_touchedIntent` for TakeTouchedIntent to collect, so both showing and touches depend on Update
 * being called regularly.
 */
#include "platform/Notifications.h"

#include "core/Files.h"
#include "core/Log.h"

#include <libnotify/notify.h>

namespace tarnhold::platform {

/// A notification on the desktop, for as long as this lives.
class Notifications::Bubble final {
public:
    Bubble(const Notification& content, std::string& touchedIntent)
        : _intent(content.IntentData), _touchedIntent(touchedIntent) {
        if (!notify_is_initted()) notify_init("Tarnhold");
        const auto icon = Paths::Data() / "art" / (content.Icon + ".svg");
        _handle = notify_notification_new(content.Title.c_str(), content.Text.c_str(), icon.c_str());
        // A resident notification stays up after its action is invoked, hence the opposite of
        // CancelOnTouch.
        notify_notification_set_hint(_handle, "resident", g_variant_new_boolean(!content.CancelOnTouch));
        notify_notification_set_hint(_handle, "desktop-entry", g_variant_new_string("tarnhold"));
        notify_notification_add_action(_handle, "default", "Tarnhold", &OnTouched, this, nullptr);
        _isShown = notify_notification_show(_handle, nullptr);
    }
    // The touch callback is registered with `this`, so a Bubble must stay at one address.
    Bubble(const Bubble&) = delete;
    Bubble& operator=(const Bubble&) = delete;
    ~Bubble() {
        if (_isShown) notify_notification_close(_handle, nullptr);
        g_object_unref(_handle);
    }

private:
    static void OnTouched(NotifyNotification*, char*, void* self) {
        auto& bubble = *static_cast<Bubble*>(self);
        bubble._touchedIntent = bubble._intent;
    }

    std::string _intent;
    std::string& _touchedIntent;
    NotifyNotification* _handle;
    bool _isShown;
};

Notifications::Notifications(bool useDesktop) : _useDesktop(useDesktop) {}

Notifications::~Notifications() = default;

void Notifications::Schedule(Notification notification) {
    if (!_channels.contains(notification.ChannelId))
        throw std::invalid_argument("There is no notification channel " + notification.ChannelId);
    const int id = notification.Id;
    Log::Info("Notification {} is due in {:.0f} minutes", notification.IntentData,
              (notification.FireTime.ToUtc() - Clock::UtcNow()).TotalMinutes());
    // Scheduling an id again replaces it in both maps: a shown one closes, and a waiting one is
    // overwritten.
    _shown.erase(id);
    _pending[id] = std::move(notification);
}

void Notifications::Cancel(int id) {
    _shown.erase(id);
    if (const auto cancelled = _pending.extract(id))
        Log::Info("Notification {} is cancelled", cancelled.mapped().IntentData);
}

// Reading clears the intent, so a touch is reported once; a later touch overwrites one not yet
// taken.
std::string Notifications::TakeTouchedIntent() {
    return std::exchange(_touchedIntent, "");
}

void Notifications::Update() {
    // The predicate also does the showing. Answering true drops the entry, so it is not shown
    // again by the next Update.
    std::erase_if(_pending, [this](const auto& entry) {
        const Notification& notification = entry.second;
        if (notification.FireTime.ToUtc() > Clock::UtcNow()) return false;
        Log::Info("Showing a notification on \"{}\": {}", _channels[notification.ChannelId].Name, notification.Title);
        if (_useDesktop) _shown[notification.Id] = std::make_unique<Bubble>(notification, _touchedIntent);
        return true;
    });
    // Touches arrive through GLib's event loop.
    if (!_shown.empty()) g_main_context_iteration(nullptr, FALSE);
}

} // namespace tarnhold::platform
