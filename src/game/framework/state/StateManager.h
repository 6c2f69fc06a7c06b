#pragma once

#include "core/Question.h"
#include "game/framework/core/ImmortalSingletonBase.h"
#include "game/framework/state/GameState.h"

namespace tarnhold {

class ConfigurationPreset;
class ObjectTemplateList;

/// Holds the game's current and requested state, which the handlers act on (see `IStateManager`), and the roots of all
/// designer data.
class StateManager final : public ImmortalSingletonBase<StateManager> {
public:
    static void Describe(Schema<StateManager>& schema);

    /// The registered manager's list; without a manager, as in tools and small tests, the default one.
    static const tarnhold::ObjectTemplateList& ObjectTemplateListRef();
    /// The name of the kingdom's configuration, for the log. The kingdom answers.
    static inline constinit Question<const std::string&> KingdomConfigurationName;

    void ChangeNextState(NextGameState state) { NextState = state; }
    void ChangeCurrentState(GameState state) { CurrentState = state; }
    bool HasRequest() const { return NextState != NextGameState::StayInCurrentState; }
    /// The usual way to leave a screen: orders the standard fade to black and requests `target`.
    void FadeTo(NextGameState target);
    /// Makes `state` current and drops the request.
    void Enter(GameState state);

    /// Takes all particle effects back, and has the scene loaded in the next frame.
    void THLoadScene(std::string_view sceneName);

    /// The merge popup is open, so the castle builder ignores input.
    bool MergeState = false;
    NextGameState NextState = NextGameState::StayInCurrentState;
    GameState CurrentState = GameState::Starting;
    const tarnhold::ConfigurationPreset* ConfigurationPreset = nullptr;
    const tarnhold::ObjectTemplateList* ObjectTemplateList = nullptr;

private:
    void OnCreate() override;
};

} // namespace tarnhold
