#pragma once

#include "engine/Scene.h"

namespace tarnhold {

class InputField;
class Label;

/// Shows the player's name, its four-digit tag and the level, and sends an edited name to the backend.
class PlayerNameChangeController final : public Component {
public:
    static void Describe(Schema<PlayerNameChangeController>& schema);

    void UpdateUserInfo();
    void RefreshLevelTranslation();
    void OnEditNameButtonPressed();
    void OnSelectInputField();
    void OnEndEdit();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPlayFabLogin() { UpdateUserInfo(); }

    Handle<InputField> _nameInputField;
    Handle<Label> _nameTagField;
    Handle<Label> _playerLevelField;
    /// The level and the translated word before it, as last shown.
    int _level = 0;
    std::string _prefix;
};

} // namespace tarnhold
