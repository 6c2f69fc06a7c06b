#pragma once

#include "engine/Scene.h"
#include "game/framework/core/ImmortalSingletonBase.h"

namespace tarnhold {

/// Its steps are the tutorials' own (`TutorialState.h`): other screens ask the questions below, or announce what
/// happens on them.
enum class TutorialState : int;

/// Holds the tutorials' current step, which the screens read and advance. Nothing here is saved: a first tutorial
/// that was left unfinished starts over.
class TutorialManager final : public ImmortalSingletonBase<TutorialManager> {
public:
    static void Describe(Schema<TutorialManager>& schema);

    /// At the first dialogue.
    TutorialManager();

    void ActivateFirstTimeExperience() { FirstTimeExperienceActive = true; }
    /// Saves that the first tutorial is over, heads for the kingdom and enters the player into matchmaking.
    void EndFirstTimeExperience();

    /// Whether the first tutorial is about to have a chest bought with gems, which live on the backend.
    static bool AwaitsGemPurchase();
    /// Whether the player may enter the builder now: during the first tutorial only when it asks for that.
    static bool LetsIntoBuilder();

    tarnhold::TutorialState TutorialState;
    /// From entering the tutorial battle to the end of the first kingdom tutorial.
    bool FirstTimeExperienceActive = false;
};

} // namespace tarnhold
