#pragma once

#include "engine/scene/Component.h"

#include <deque>

namespace tarnhold {

class Button;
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
    /// The check when typing ends: any text may be sent, since only the backend knows its codes.
    RedeemResult Validate() const { return RedeemResult::Success; }

private:
    void OnDisable() override;

    void ValueEntered(const std::string& text);
    void Success(const std::deque<GenericRewardItem>& rewards);
    void Failure(const platform::PlayFabError& error);

    Handle<InputField> _inputField;
    Handle<Button> _confirmButton;
};

} // namespace tarnhold
