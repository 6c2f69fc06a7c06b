#pragma once

#include "engine/scene/Component.h"
#include "game/framework/text/TextKey.h"

namespace tarnhold {

class Label;

NAMED_ENUM(SocialLoginConfirmationOption, UseLocal, UseExistingAccount, Decline);

/// Asks which kingdom to keep when the social account already belongs to another.
class SocialLoginOptionPopup final : public Component {
public:
    static void Describe(Schema<SocialLoginOptionPopup>& schema);

    using Choice = std::function<void(SocialLoginConfirmationOption)>;

    /// `linkedAccountKey` names the social platform.
    void Show(const TextKey& linkedAccountKey, Choice callback);

    void OverrideLinking() { Choose(SocialLoginConfirmationOption::UseLocal); }
    void UseExistingAccount() { Choose(SocialLoginConfirmationOption::UseExistingAccount); }
    void Decline() { Choose(SocialLoginConfirmationOption::Decline); }

private:
    void Choose(SocialLoginConfirmationOption option);

    Handle<Label> _text;
    Handle<Label> _platformText;
    Choice _callBack;
};

} // namespace tarnhold
