#pragma once

#include "engine/scene/Component.h"
#include "game/framework/text/TextKey.h"

namespace tarnhold {

class InputField;
class Label;

/// Sets up the social identity: makes a signet, or takes over the one of another device, and shows its phrase.
class SignetPopup final : public Component {
public:
    static void Describe(Schema<SignetPopup>& schema);

    void Open();
    void Create();
    /// Takes over the signet whose phrase is typed.
    void Adopt();

private:
    void OnSetUp();
    void SetStatus(const TextKey& key);

    /// The two pages: without a signet, and with one.
    Handle<SceneObject> _setUpPage;
    Handle<SceneObject> _phrasePage;
    Handle<InputField> _input;
    Handle<Label> _phrase;
    Handle<Label> _status;
};

} // namespace tarnhold
