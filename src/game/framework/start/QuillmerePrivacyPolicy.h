#pragma once

#include "engine/scene/Component.h"

namespace tarnhold {

/// For a button that opens the privacy policy in the browser.
class QuillmerePrivacyPolicy final : public Component {
public:
    static void Describe(Schema<QuillmerePrivacyPolicy>& schema);

    void OpenQuillmerePrivacyPolicy() const;
};

} // namespace tarnhold
