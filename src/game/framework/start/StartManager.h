#pragma once

#include "engine/scene/Template.h"
#include "game/framework/state/GameState.h"

namespace tarnhold {

class Image;
class Label;
class ManagerLoader;
class MigrationHandler;

/// Brings the game up, step by step, from the local save to the first scene. It waits for the player's consent and
/// for the backend as long as that takes.
class StartManager final : public Component {
public:
    static void Describe(Schema<StartManager>& schema);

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
    Routine FetchServerPlayerData();
    void StartServices();
    void ContinueAfterSplashScreen();
    Routine Leave(NextGameState target);

    Handle<SceneObject> _privacyPolicyCanvas;
    Handle<SceneObject> _splashCanvas;
    Handle<MigrationHandler> _migrationHandler;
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
