#pragma once

#include "core/Event.h"
#include "engine/scene/Template.h"
#include "game/framework/start/MigrationRunner.h"
#include "game/framework/state/GameState.h"

namespace tarnhold {

class Image;
class Label;
class ManagerLoader;

/// The moments of the start at which a later layer's own step is awaited, in the order of the sequence.
enum class StartMoment {
    /// After the privacy policy, before the backend login.
    SignIn,
    /// Once the backend has the player's data, before the save is synchronised.
    BackendReady,
};

/// Brings the game up, step by step, from the local save to the first scene. It waits for the player's consent and
/// for the backend as long as that takes.
class StartManager final : public Component {
public:
    static void Describe(Schema<StartManager>& schema);

    /// A later layer's step, which the sequence awaits at its moment; set at static start-up. Steps of one moment run
    /// in the order in which they were added, so a moment should have one step only.
    using Step = Routine (*)();
    static void AddStep(StartMoment moment, Step step);

    /// Fired as the services start, between analytics and the feature flags.
    static inline constinit Event<> OnAnalyticsEnabled;
    /// Fired as the services start, once the feature flags run.
    static inline constinit Event<> OnFeaturesStarted;
    /// Fired as the start leaves for the first tutorial, before the scene is chosen; the player must get a name.
    static inline constinit Event<> OnNewPlayer;
    /// Fired as the start leaves for the kingdom, before the scene is chosen.
    static inline constinit Event<> OnReturningPlayer;

    void AcceptPrivacyPolicy();
    /// Starts the long press that marks a developer.
    void OnAcceptPointerDown();
    /// The migration handler's last call: shows the splash and leaves for the tutorial or the kingdom.
    void MigrationsEnded();
    /// Runs the save migrations, as the sequence itself does once the services have started.
    void ProceedToMigrations();

    /// The accept button's picture, which turns to the developer colour after a long press.
    Handle<Image> AcceptPrivacyPolicyButton;

private:
    void OnCreate() override;
    void OnUpdate() override;

    Routine Run();
    Routine LoadManagers();
    Routine AwaitPrivacyPolicy();
    Routine AwaitBackend();
    static Routine RunSteps(StartMoment moment);
    void StartServices();
    void ContinueAfterSplashScreen();
    Routine Leave(NextGameState target);

    Handle<SceneObject> _privacyPolicyCanvas;
    Handle<SceneObject> _splashCanvas;
    Handle<MigrationRunner> _migrationHandler;
    Handle<Label> _loadingProgressText;
    Handle<Label> _playfabIDText;
    Template _managerLoaderTemplate;
    Handle<ManagerLoader> _managerLoader;

    std::optional<DateTime> _holdForDeveloperTimestamp;
    bool _privacyPolicyAcceptedThisSession = false;
    bool _termsAccepted = false;
    bool _developerMode = false;
};

} // namespace tarnhold
