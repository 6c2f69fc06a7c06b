#pragma once

#include "engine/Scene.h"
#include "game/battle/scenery/IslandEntryType.h"
#include "game/framework/player/IslandTheme.h"

namespace tarnhold {

class Animator;
class IslandTemplateAnimatorReferences;
enum class CastleDirection : int;

/// One of the two islands: makes it in a theme and sails it in, with whatever stands on it.
class IslandController final : public Component {
public:
    static void Describe(Schema<IslandController>& schema);

    /// Seconds by which the animations of a crash or a halt start ahead of it.
    static constexpr float Anticipation = 0.1f;

    /// Makes nothing when there is no island of that theme and side.
    void Initialize(CastleDirection islandDirection, IslandTheme islandTheme);

    /// Starts a voyage of `entryTime` seconds, which ends at full speed if it is to `collideInstantly`.
    void EnterToScene(IslandEntryType entryType, float entryTime, bool collideInstantly);
    void HaltAfterTime(float timeToHalt) { TriggerBefore(timeToHalt, "Halted"); }
    void CrashAfterTime(float timeToCollision) { TriggerBefore(timeToCollision, "Crash"); }

private:
    Routine FitVoyageTo(float entryTime);
    void TriggerBefore(float time, const char* trigger);

    Handle<Animator> _islandRootNodeAnimator;
    Handle<SceneObject> _themeOffsetNode;

    Handle<IslandTemplateAnimatorReferences> _island;
};

} // namespace tarnhold
