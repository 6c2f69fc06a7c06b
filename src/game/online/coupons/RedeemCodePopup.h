#pragma once

#include "engine/scene/Action.h"
#include "engine/scene/Component.h"

namespace tarnhold {

class InputField;
struct GenericRewardItem;
namespace platform {
struct PlayFabError;
}

NAMED_ENUM(RedeemResult, None, Success, Invalid, Duplicate);

/// Where the player types a coupon's code.
class RedeemCodePopup final : public Component {
public:
    static void Describe(Schema<RedeemCodePopup>& schema);

    void ShowPopup(bool show);

    /// Redeems what is typed.
    void CheckCode();

private:
    void OnCreate() override;
    void OnDisable() override;

    void ValueEntered(const std::string& text);
    void Success(const std::vector<GenericRewardItem>& rewards);
    void Failure(const platform::PlayFabError& error);

    Handle<InputField> _inputField;
    /// Gets whether the input is empty.
    Action _onValueEntered;
};

} // namespace tarnhold
