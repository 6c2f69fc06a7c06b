#pragma once

#include "engine/scene/Component.h"
#include "game/framework/text/TextKey.h"
#include "game/online/backend/PlayFabResponse.h"

namespace tarnhold {

class Label;

NAMED_ENUM(SocialLoginConfirmationOption, UseLocal, UseExistingAccount, Decline);

/// Asks which kingdom to keep when the social account already belongs to another. Each choice says whose kingdom it
/// is; keeping one leaves the other out of reach of this device or of the social account, so that choice waits for a
/// second, confirming tap. Deciding later loses nothing and needs none.
class SocialLoginOptionPopup final : public Component {
public:
    static void Describe(Schema<SocialLoginOptionPopup>& schema);

    using Choice = std::function<void(SocialLoginConfirmationOption)>;

    /// `linkedAccountKey` names the social platform; `linked` is what the server told of the kingdom it opens.
    void Show(const TextKey& linkedAccountKey, const std::optional<ClaimingAccount>& linked, Choice callback);

    void OverrideLinking() { AskToConfirm(SocialLoginConfirmationOption::UseLocal); }
    void UseExistingAccount() { AskToConfirm(SocialLoginConfirmationOption::UseExistingAccount); }
    void Decline() { Choose(SocialLoginConfirmationOption::Decline); }
    /// Carries out the choice that waits for confirmation.
    void ConfirmChoice();
    /// Drops it, and shows the choices again.
    void BackToChoices();

private:
    void AskToConfirm(SocialLoginConfirmationOption option);
    void Choose(SocialLoginConfirmationOption option);

    Handle<Label> _text;
    Handle<Label> _platformText;
    Handle<Label> _deviceSummary;
    Handle<Label> _linkedSummary;
    Handle<SceneObject> _choices;
    Handle<SceneObject> _confirmation;
    Handle<Label> _warning;
    Choice _callBack;
    std::string _platformName;
    std::optional<SocialLoginConfirmationOption> _pending;
};

} // namespace tarnhold
