/*
 * Looks up the privacy policy's address when asked and hands it to the device to open.
 */
#include "game/framework/start/QuillmerePrivacyPolicy.h"

#include "game/framework/ui/OpenURLButton.h"
#include "platform/Platform.h"

namespace tarnhold {

DESCRIBE(QuillmerePrivacyPolicy) {
    OPERATIONS(OpenQuillmerePrivacyPolicy);
}

void QuillmerePrivacyPolicy::OpenQuillmerePrivacyPolicy() const {
    platform::Platform::Get().Device.OpenUrl(RemoteAddresses::Of(RemoteURLType::PrivacyPolicy));
}

} // namespace tarnhold
