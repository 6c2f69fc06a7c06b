#pragma once

#include "engine/scene/Component.h"

namespace tarnhold {

/// Makes its object's button open the popup for codes.
class RedeemCodeButton final : public Component {
public:
    static void Describe(Schema<RedeemCodeButton>& schema);

    static void Popup();

private:
    void OnCreate() override;
};

} // namespace tarnhold
