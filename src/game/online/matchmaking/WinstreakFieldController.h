#pragma once

#include "engine/scene/Component.h"

namespace tarnhold {

class Label;

/// Keeps a label on the player's longest win streak, in the current language.
class WinstreakFieldController final : public Component {
public:
    static void Describe(Schema<WinstreakFieldController>& schema);

private:
    void OnEnable() override;
    void OnUpdate() override { UpdateView(); }
    void UpdateView();
    void OnDisable() override;

    void WriteText();

    Handle<Label> _winstreakTextField;
    int _previousWinStreak = -1;
};

} // namespace tarnhold
