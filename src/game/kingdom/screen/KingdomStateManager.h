#pragma once

#include "core/Question.h"
#include "engine/Scene.h"
#include "game/framework/state/IStateManager.h"

namespace tarnhold {

class Castle;
class KingdomController;

/// The state handler of the kingdom, from which every battle and every other screen is reached.
class KingdomStateManager final : public Component, public IStateManager {
public:
    static void Describe(Schema<KingdomStateManager>& schema);

    /// Empty while another scene is loaded.
    static inline Handle<KingdomStateManager> Instance;
    static constexpr float MusicFadeTime = 3;

    /// Both only once the first tutorial is over. The first fires as the kingdom scene is made, so that the opponents
    /// of the next battle can be looked for while the player looks around; the second each time the kingdom comes
    /// into view, once its options panel shows, for what greets the player there.
    static constinit inline Event<> OnCreatedAfterTutorial;
    static constinit inline Event<> OnShownAfterTutorial;
    /// Asked before a battle against another player's castle. The matchmaking answers true while the opponents are
    /// still being looked for, and the kingdom then waits a little for them.
    static inline constinit Question<bool> IsFetchingOpponents{[] { return false; }};

    void BeginState() override;
    void RunState() override;
    void ExitState() override;

    void GoToCredits();
    void GoToStore();
    void GoToChest();
    /// Refused while a panel is open, and in the first tutorial until that asks for it.
    void GoToBuilding();
    void GoToBattle();
    /// Refuses a castle over the power budget, and waits a little for opponents that are still being fetched.
    void GoToAutoBattle();
    void GoToDebugBattle();
    void GoToGauntletBattle();
    void GoToPvEBattle();

    /// Rebuilds the castle on the island from the current blueprint, whose saved cells it then edits.
    void LoadCastle();
    void UpdateKingdomCamera();

    Handle<tarnhold::KingdomController> KingdomController;

private:
    void OnCreate() override;
    void OnUpdate() override;

    void OnRecordsReplaced();
    void GreetPlayer();
    void HandOver(NextGameState request);
    void ChangeStateToAutoBattle();
    Routine WaitForOpponents();
    Routine WaitForTutorialConnection();

    /// The roots of the screens that run inside this scene.
    Handle<SceneObject> _creditsManager;
    Handle<SceneObject> _storeManager;
    Handle<SceneObject> _buildingManager;
    Handle<SceneObject> _kingdomCanvas;
    Handle<SceneObject> _resourcesCanvas;
    Handle<SceneObject> _optionsPanel;
    Handle<Castle> _castle;
    /// How much larger than in the builder the castle stands on the island, where it is seen from afar.
    float _castleScale = 1;

    RoutineHandle _waitMatchmaking;
};

} // namespace tarnhold
