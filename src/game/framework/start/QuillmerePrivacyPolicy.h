#pragma once

#include "engine/scene/Component.h"

namespace tarnhold {

/// For a button that opens the privacy policy in the browser.
class QuillmerePrivacyPolicy final : public Component {
public:
    static void Describe(Schema<QuillmerePrivacyPolicy>& schema);

    void OpenQuillmerePrivacyPolicy() const;

private:
    /// The maker's site, such as "https://example.org". Empty for the game's server, which serves the page too.
    std::string _webHost;
};

} // namespace tarnhold
