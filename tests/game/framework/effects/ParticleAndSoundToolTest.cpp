/*
 * Drives ParticleAndSoundTool in a bare engine and judges it by the effects left in the world.
 * Each test builds an object from YAML, provokes an event (a switch of activity, an animation
 * index, a bounce) and reads the outcome through TakePlayed. That call also empties the pools, so
 * a count covers only what was played since the call before it.
 */
#include "game/framework/effects/ParticleAndSoundTool.h"

#include "game/framework/effects/ParticleManager.h"
#include "game/framework/state/StateManager.h"
#include "support/EngineTest.h"

namespace tarnhold {
namespace {

class ParticleAndSoundToolTest : public EngineTest {
protected:
    /// The poses of the effects played since the last call.
    std::vector<Pose> TakePlayed() {
        std::vector<Pose> poses;
        for (const auto* effect : World::FindAll<PoolableParticleSystem>())
            poses.push_back(effect->Object().WorldPose());
        // Comes after the poses are copied; without it the effects of one step would be counted
        // again in the next.
        _manager.ClearPools();
        return poses;
    }

    ParticleManager& _manager = Make("ParticleManager")->Require<ParticleManager>();
};

TEST_F(ParticleAndSoundToolTest, LifeEventsHeedTheStateTheSwitchAndTheFocus) {
    StateManager& states = Make("StateManager")->Require<StateManager>();
    states.CurrentState = GameState::BeginBattle;
    SceneObject* object = Make(R"(
        ParticleAndSoundTool:
          _enableEvent: {ParticleEffect: WallHitWoodA01Physical, EnabledInBattle: true}
          _disableEvent: {ParticleEffect: WallHitWoodA01Physical, EnabledInBattle: true})");
    const auto blink = [&] {
        object->SetActive(false);
        object->SetActive(true);
        return TakePlayed().size();
    };
    EXPECT_EQ(blink(), 0u);
    states.CurrentState = GameState::Battle;
    // One effect for switching off and one for switching on.
    EXPECT_EQ(blink(), 2u);

    ParticleAndSoundTool::IsActive = false;
    EXPECT_EQ(blink(), 0u);
    // The switch is static, so it outlives the object and has to be on again before the focus is
    // tested.
    ParticleAndSoundTool::IsActive = true;

    _engine.SetFocus(true);
    _engine.SetFocus(false);
    EXPECT_EQ(blink(), 1u);
}

TEST_F(ParticleAndSoundToolTest, AnEffectTakesItsOriginsPlaceAndMirroringButNotItsSize) {
    auto& tool = Make(R"(
        scale: [-2, 2]
        ParticleAndSoundTool: {_animationEvent: {ParticleEffect: ProjectileFiredCannonA01Physical, ParticleOriginTransform: Muzzle}}
        children: {Muzzle: {position: [3, 1]}})")
                     ->Require<ParticleAndSoundTool>();
    for (const int index : {-1, 0, 1}) tool.AnimationEventTrigger(index);
    // The origin at (3, 1) under a scale of (-2, 2) lands at (-6, 2), and of that scale only the
    // sign is kept: (-1, 1). The single pose also shows that indexes -1 and 1, outside the list of
    // one event, play nothing.
    EXPECT_EQ(TakePlayed(), (std::vector{Pose{{-6, 2}, 0, {-1, 1}}}));
}

TEST_F(ParticleAndSoundToolTest, AContactNeedsItsTagAndItsSpeedAndIsCounted) {
    Make("{tag: Turf, layer: Ground, BoxCollider: [100, 1]}");
    const auto bounce = [&](std::string_view event) {
        SceneObject* ball = Make(fmt::format(R"(
            position: [0, 2]
            Rigidbody: {{Velocity: [0, -10], GravityScale: 20}}
            CircleCollider: {{Material: {{Bounciness: 0.9}}}}
            ParticleAndSoundTool: {{_collisionEvents: {{ParticleEffect: GroundHitDirtA01Physical, {}}}}})",
                                             event));
        _engine.RunFor(0.5f);
        // Stops this ball from bouncing on while the next one is measured.
        ball->SetActive(false);
        return TakePlayed().size();
    };
    EXPECT_EQ(bounce("CollisionTag: Turf, MinVelocity: 10"), 1u);
    EXPECT_EQ(bounce("CollisionTag: Turf, MaxRepeatTimes: 2"), 2u);
    EXPECT_EQ(bounce("CollisionTag: Turf, MinVelocity: 50"), 0u);
    EXPECT_EQ(bounce("CollisionTag: Turf, TriggerCollision: true"), 0u);
    EXPECT_EQ(bounce("CollisionTag: Snow"), 0u);
    // Without a tag nothing matches, however many repeats are allowed.
    EXPECT_EQ(bounce("MaxRepeatTimes: 9"), 0u);
}

} // namespace
} // namespace tarnhold
