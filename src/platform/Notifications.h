#pragma once

#include "core/DateTime.h"

#include <map>
#include <memory>
#include <string>

namespace tarnhold::platform {

struct NotificationChannel {
    std::string Name;
    std::string Description;
};

struct Notification {
    int Id = 0;
    std::string ChannelId;
    std::string Title;
    std::string Text;
    DateTime FireTime;
    /// What `TakeTouchedIntent` answers after the player has touched the notification.
    std::string IntentData;
    /// The name of a picture in data/art/, without its extension.
    std::string Icon;
    bool CancelOnTouch = true;
};

/// Local notifications, shown on the desktop when their time comes while the game runs.
class Notifications final {
public:
    explicit Notifications(bool useDesktop);
    ~Notifications();

    void RegisterChannel(const std::string& id, NotificationChannel channel) { _channels[id] = std::move(channel); }

    /// Replaces a notification of the same id. Throws for an unknown channel.
    void Schedule(Notification notification);

    /// Whether it is pending or already shown.
    void Cancel(int id);

    const std::map<int, Notification>& Pending() const { return _pending; }

    /// The intent data of the notification that the player last touched, once; otherwise empty.
    std::string TakeTouchedIntent();

    void Update();

private:
    class Bubble;

    bool _useDesktop;
    std::map<std::string, NotificationChannel> _channels;
    std::map<int, Notification> _pending;
    std::map<int, std::unique_ptr<Bubble>> _shown;
    std::string _touchedIntent;
};

} // namespace tarnhold::platform
