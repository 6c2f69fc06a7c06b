#include "game/framework/start/QuillmerePrivacyPolicy.h"

#include "platform/Platform.h"

namespace tarnhold {

DESCRIBE(QuillmerePrivacyPolicy) {
    FIELDS(_webHost);
    OPERATIONS(OpenQuillmerePrivacyPolicy);
}

void QuillmerePrivacyPolicy::OpenQuillmerePrivacyPolicy() const {
    const auto& platform = platform::Platform::Get();
    platform.Device.OpenUrl((_webHost.empty() ? platform.Backend.ServerUrl() : _webHost) + "/privacy-policy/");
}

} // namespace tarnhold
