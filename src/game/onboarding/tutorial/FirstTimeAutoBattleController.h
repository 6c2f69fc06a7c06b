#pragma once

#include "engine/Scene.h"

namespace tarnhold {

class AutoBattleManager;
class TutorialFinger;

/// Guides a new player through their first real battle: no way out until it is over, and then only back to the kingdom.
/// Outside the first tutorial it switches its object off.
class FirstTimeAutoBattleController final : public Component {
public:
    static void Describe(Schema<FirstTimeAutoBattleController>& schema);

    /// Empty except during that battle.
    static inline Handle<FirstTimeAutoBattleController> Instance;

    Handle<SceneObject> ToNextBattleButton;

private:
    void OnCreate() override;
    void OnUpdate() override;

    Handle<AutoBattleManager> _autoBattleManager;
    Handle<TutorialFinger> _tutorialFinger;
    Handle<SceneObject> _returnToKingdomButton;
    Handle<SceneObject> _optionsPanelButton;
};

} // namespace tarnhold
