/*
 * Finds the address of a web page by its kind and opens it on the device. OnStart and OpenURL both
 * ask RemoteAddresses::Of, so the button is hidden by the same lookup that would give it its
 * address.
 */
#include "game/framework/ui/OpenURLButton.h"

#include "game/online/analytics/AnalyticsManager.h"
#include "game/online/backend/PlayFabManager.h"
#include "platform/Platform.h"

namespace tarnhold {

DESCRIBE(RemoteAddresses) {
    FIELDS(_addresses);
}

std::string RemoteAddresses::Of(RemoteURLType type) {
    const std::string address = Load<RemoteAddresses>("RemoteAddresses")._addresses.ValueOr(type);
    // An address such as "/forum" is a path on the game's own server and gets the server's URL in
    // front.
    return address.starts_with('/') ? platform::Platform::Get().Backend.ServerUrl() + address : address;
}

DESCRIBE(OpenURLButton) {
    FIELDS(RemoteResourceType);
    OPERATIONS(OpenURL);
}

void OpenURLButton::OnStart() {
    // The address for Unspecified comes with the call to OpenURL, so its absence cannot be judged
    // here.
    if (RemoteResourceType != RemoteURLType::Unspecified && RemoteAddresses::Of(RemoteResourceType).empty())
        Object().SetActive(false);
}

void OpenURLButton::OpenURL(const std::string& url) {
    std::string address =
        RemoteResourceType == RemoteURLType::Unspecified ? url : RemoteAddresses::Of(RemoteResourceType);
    if (RemoteResourceType == RemoteURLType::Forum) AnalyticsManager::SendAnalyticsForumOpened();
    if (RemoteResourceType == RemoteURLType::Feedback) {
        AnalyticsManager::SendAnalyticsFeedbackOpened();
        const PlayFabManager* backend = PlayFabManager::Instance;
        // Without a logged-in player the form is still opened, with "Unknown" as the id.
        address = Format(address, backend && backend->IsLoggedIn() ? backend->PlayFabId() : "Unknown");
    }
    platform::Platform::Get().Device.OpenUrl(address);
}

} // namespace tarnhold
