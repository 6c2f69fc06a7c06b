#pragma once

#include "platform/AdNetwork.h"
#include "platform/Analytics.h"
#include "platform/Backend.h"
#include "platform/Device.h"
#include "platform/HttpClient.h"
#include "platform/Mailbox.h"
#include "platform/Notifications.h"
#include "platform/Purchases.h"
#include "platform/SocialNetwork.h"
#include "platform/SocialSignIn.h"

namespace tarnhold::platform {

struct PlatformOptions {
    std::filesystem::path UserFolder{};
    /// Such as "https://example.org:8443". May be set later with `Backend::SetServerUrl`.
    std::string ServerUrl{};
    /// False keeps tests and tools from opening browsers and showing notifications.
    bool UseDesktop = true;
};

/// Everything a phone and its vendors would give the game. There is one at a time, and it outlives the engine.
/// Main thread only; every answer arrives from `Update`, never inside the call that asked for it.
class Platform final {
public:
    /// Throws when another game is running on the user folder, or the server's address is unsafe.
    explicit Platform(const PlatformOptions& options);
    ~Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    /// Throws when there is none.
    static Platform& Get();

    /// Delivers finished answers. Call it at the start of every frame.
    void Update();

    bool HasRequestsInFlight() const { return Http.IsBusy(); }

    /// Blocks until the requests in flight are answered or `limit` has passed. The answers wait for `Update`.
    void WaitForRequests(std::chrono::milliseconds limit) { Http.WaitUntilIdle(limit); }

    bool IsReachable() const { return Http.IsReachable(); }
    void SetReachable(bool reachable) { Http.SetReachable(reachable); }

private:
    Mailbox _mailbox;

public:
    platform::Device Device;
    HttpClient Http;
    platform::Backend Backend;
    SocialSignIn Social;
    platform::SocialNetwork SocialNetwork;
    platform::Analytics Analytics;
    AdNetwork Ads;
    platform::Purchases Purchases;
    platform::Notifications Notifications;
};

} // namespace tarnhold::platform
