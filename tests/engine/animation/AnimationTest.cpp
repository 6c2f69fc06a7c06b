/*
 * Tests what moves objects over time: the animator's states and events, eases, tweens and the film
 * player. Scenes are built from YAML, and the engine is then run for chosen times, so the expected
 * values follow from the track and frame times. `EventDiary` records the order of events and the
 * pose that each one saw.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/animation/VideoPlayer.h"
#include "support/EngineTest.h"

namespace tarnhold {

/// Writes down animation events, with its object's rotation at the time.
class EventDiary final : public Component {
public:
    static void Describe(Schema<EventDiary>& schema);

    void Note(const std::string& what) { Lines.push_back(fmt::format("{} at {:.0f}", what, Object().LocalRotation())); }

    std::vector<std::string> Lines;
};

// Lets a scene's events call `Note` by name, as in `EventDiary.Note(load)`.
DESCRIBE(EventDiary) {
    OPERATIONS(Note);
}

namespace {

using AnimationTest = EngineTest;
using Lines = std::vector<std::string>;

// The authored rotation of 7 differs from what the tracks set, which shows whether a pose comes
// from the scene or from a state. `Throw` lasts 0.1 seconds, so its release at 0.05 falls at 50
// degrees.
constexpr const char* Catapult = R"yaml(
    rotation: 7
    EventDiary: {}
    Animator:
      States:
        Ready:
          Tracks: {rotation: 0}
          Events: [[0, EventDiary.Note(load)]]
          Transitions: [{To: Throw, When: [launch, not Jammed]}]
        Throw:
          Tag: Busy
          Tracks: {rotation: [[0, 0], [0.1, 100]], offsetX: [[0, 0], [0.1, 2]]}
          Events: [[0.05, EventDiary.Note(release)]]
          Next: Ready
        Wobble: {Loop: true, Length: 0.1, Events: [[0.1, EventDiary.Note(creak)]]}
      Any: [{To: Wobble, When: Damage > 2}])yaml";

TEST_F(AnimationTest, EventsComeInOrderAndWithTheirPoseOnALongFrame) {
    SceneObject* catapult = Make(Catapult);
    auto& animator = catapult->Require<Animator>();
    animator.SetTrigger("launch");
    // One frame covers the whole throw: release after 0.05 seconds, back to `Ready` after 0.1, and
    // a second load.
    _engine.RunFrame(0.3f);
    animator.SetInteger("Damage", 3);
    // Holds two full rounds of 0.1 seconds, so two creaks. `Wobble` has no rotation track and
    // keeps the 0 that `Ready` set.
    _engine.RunFrame(0.25f);

    EXPECT_EQ(catapult->Get<EventDiary>()->Lines,
              (Lines{"load at 0", "release at 50", "load at 0", "creak at 0", "creak at 0"}));
}

TEST_F(AnimationTest, ATriggerWaitsUntilItIsUsed) {
    auto& animator = Make(Catapult)->Require<Animator>();
    animator.SetBool("Jammed", true);
    animator.SetTrigger("launch");
    // The blocked transition must not use up the trigger, however long it waits.
    _engine.RunFor(1);
    EXPECT_FALSE(animator.HasTag("Busy"));

    animator.SetBool("Jammed", false);
    _engine.RunFrame();
    EXPECT_TRUE(animator.HasTag("Busy"));
    _engine.RunFor(1);
    // The throw is long over by now. Had the trigger not been spent on it, another would have
    // followed.
    EXPECT_EQ(animator.StateName(), "Ready");
}

TEST_F(AnimationTest, AFrozenStateHoldsItsPoseUntilTheObjectIsHidden) {
    SceneObject* catapult = Make(Catapult);
    auto& animator = catapult->Require<Animator>();
    animator.Speed = 0;
    // The position is a share of the state's length: a quarter of the way to 100 degrees is 25.
    animator.PlayAt("Throw", 0.25f);
    _engine.RunFor(1);
    EXPECT_FLOAT_EQ(catapult->LocalRotation(), 25);

    catapult->SetLocalPosition(catapult->LocalPosition() + Vec2(10, 0));
    catapult->SetActive(false);
    // Hiding brings back the authored rotation and takes off the track's offset, but keeps the
    // move by 10 made meanwhile.
    EXPECT_EQ(catapult->LocalPose(), (Pose{{10, 0}, 7}));
    catapult->SetActive(true);
    EXPECT_EQ(animator.StateName(), "Ready");
}

TEST_F(AnimationTest, BrokenStatesAreRefused) {
    // Each state has one fault: an unknown next state, an unknown child, an unknown property,
    // `alpha` on an object with nothing but an animator, key times out of order, and a condition
    // that does not parse.
    for (const char* state :
         {"{Next: Nowhere}", "{Tracks: {Nobody.x: 1}}", "{Tracks: {smell: 1}}", "{Tracks: {alpha: 1}}",
          "{Tracks: {x: [[1, 0], [0, 1]]}}", "{Transitions: [{To: Only, When: a is b}]}"})
        EXPECT_THROW(Make(fmt::format("Animator: {{States: {{Only: {}}}}}", state)), DataError) << state;
}

TEST(EaseTest, NoEaseJumps) {
    // A step of a thousandth may change the value by 0.02 at most. `Step` is left out since
    // jumping is its purpose.
    for (const Ease ease : EnumValues<Ease>())
        for (int i = 0; i < 1000 && ease != Ease::Step; ++i)
            ASSERT_NEAR(Eased(ease, i / 1000.0f), Eased(ease, (i + 1) / 1000.0f), 0.02f) << NameOf(ease) << i;
}

TEST_F(AnimationTest, ATweenWaitsGoesThereAndBackAndEnds) {
    SceneObject* object = Make("{}");
    int ends = 0;
    const Tween tween = Tween::Rotate(*object, 100, 1).After(0.5f).PingPong().Then([&] { ++ends; });
    // Sampled each half second: the delay ends at 0.5, the far end is reached at 1.5 and the start
    // again at 2.5. The last sample shows that it stays there.
    for (const float expected : {0, 50, 100, 50, 0, 0}) {
        _engine.RunFor(0.5f);
        EXPECT_NEAR(object->LocalRotation(), expected, 0.01f);
    }
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(tween.IsRunning());

    const Tween endless = Tween::Rotate(*object, 100, 1).Repeat(Tween::Forever);
    // An endless tween ends with its object, and its handle can still be asked.
    object->Destroy();
    _engine.RunFor(0.1f);
    EXPECT_FALSE(endless.IsRunning());
}

TEST_F(AnimationTest, AFilmThatCannotBeMadeStillEnds) {
    auto& player = Make("VideoPlayer: {Length: 1}")->Require<VideoPlayer>();
    int ends = 0;
    player.Prepared.Subscribe(&player, &VideoPlayer::Play);
    player.Ended.Subscribe(nullptr, [&] { ++ends; });
    // Longer than the film's one second, so it has ended by itself and `Skip` must not end it
    // again.
    _engine.RunFor(1.2f);
    player.Skip();

    EXPECT_EQ(ends, 1);
    EXPECT_EQ(TakeErrors().size(), 1);
}

} // namespace
} // namespace tarnhold
