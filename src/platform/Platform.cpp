/*
 * Builds the services around one shared mailbox, registers the instance for global lookup and
 * pumps the services in a fixed order.
 */
#include "platform/Platform.h"

#include <stdexcept>

namespace tarnhold::platform {
namespace {

Platform* Current = nullptr;

} // namespace

Platform::Platform(const PlatformOptions& options)
    : Device(options.UserFolder, options.UseDesktop), Backend(Http), Social(options.UserFolder, _mailbox),
      SocialNetwork(options.UserFolder, _mailbox), Analytics(options.UserFolder), Ads(Http, _mailbox),
      Purchases(Backend, _mailbox), Notifications(options.UseDesktop) {
    if (!options.ServerUrl.empty()) Backend.SetServerUrl(options.ServerUrl);
    // Set last, so that a constructor that throws leaves no pointer to a half-built platform.
    Current = this;
}

Platform::~Platform() {
    // A newer instance may have taken the place, and its registration must survive.
    if (Current == this) Current = nullptr;
}

Platform& Platform::Get() {
    if (!Current) throw std::logic_error("There is no platform");
    return *Current;
}

void Platform::Update() {
    _mailbox.Deliver();
    Http.Update();
    Purchases.Update();
    Notifications.Update();
}

} // namespace tarnhold::platform
