/*
 * Records the order in which the engine calls components and resumes routines, and compares it
 * with an expected text. Components and routines append words to one global string, a frame adds
 * "draw" when it draws, and the fixture takes the string out and empties it. Words from building a
 * scene therefore stay in the string until they are taken, and a test either expects them or drops
 * them first. Frames last 0.02 seconds, which the waits in the routines are counted against.
 */
#include "support/EngineTest.h"

namespace tarnhold {
namespace {

std::string story;

/// Tells each of its callbacks, after its object's name.
class Witness : public Component {
public:
    static void Describe(Schema<Witness>& schema);

    void Tell(const char* what) const { story += Object().Name() + "." + what + " "; }
    // Tells once as soon as it is started, then once a frame until something ends it.
    Routine Tick() {
        for (;;) {
            Tell("tick");
            co_await NextFrame();
        }
    }

    bool DisablesItself = false;
    bool Throws = false;

private:
    void OnCreate() override {
        Tell("create");
        // Disabling within OnCreate comes before the first OnEnable, so neither "enable" nor
        // "start" is told until someone enables the component.
        if (DisablesItself) SetEnabled(false);
    }
    void OnEnable() override { Tell("enable"); }
    void OnStart() override { Tell("start"); }
    void OnUpdate() override {
        Tell("update");
        // Thrown after telling, so the story shows that the callback was entered.
        if (Throws) throw std::runtime_error("on purpose");
    }
    void OnDisable() override { Tell("disable"); }
    void OnDestroy() override { Tell("destroy"); }
};

DESCRIBE(Witness) {
    FIELDS(DisablesItself, Throws);
}

class EarlyWitness final : public Witness {
public:
    static void Describe(Schema<EarlyWitness>& schema);

private:
    void OnPhysicsStep() override { Tell("step"); }
    void OnLateUpdate() override { Tell("late"); }
};

DESCRIBE(EarlyWitness) {
    schema.Base<Witness>();
    // Puts this type before Witness, whose order is left at its default, wherever the object
    // stands in the scene.
    schema.UpdateOrder(-1);
}

class Life : public EngineTest {
protected:
    static std::string Told() { return std::exchange(story, {}); }
    std::string Frame() {
        _engine.RunFrame(0.02f, [] { story += "draw "; });
        return Told();
    }
};

TEST_F(Life, AFrameRunsItsPhasesInOrder) {
    SceneObject* root = Make("children: {A: {Witness: {}}, B: {EarlyWitness: {}}}");
    EXPECT_EQ(Told(), "A.create A.enable B.create B.enable ");

    auto& a = root->Find("A")->Require<Witness>();
    a.StartRoutine(a.Tick());
    // Destruction waits: B still goes through the whole next frame and is taken away just before
    // drawing.
    root->Find("B")->Destroy();
    EXPECT_EQ(Told(), "A.tick ");
    // B starts and updates first despite being the second child. The routine goes on after the
    // updates and before the late ones.
    EXPECT_EQ(Frame(), "B.start A.start B.step B.update A.update A.tick B.late B.disable B.destroy draw ");
}

TEST_F(Life, HiddenAndDisabledObjectsWait) {
    SceneObject* root = Make("children: {A: {active: false, Witness: {}}, B: {Witness: {DisablesItself: true}},"
                             "           Never: {active: false, Witness: {}}}");
    EXPECT_EQ(Frame(), "B.create draw ");

    root->Find("A")->SetActive(true);
    root->SetActive(false);
    // A is created only on its first activation. Hiding the root disables it before any frame, so
    // it has not started yet; B was disabled already and tells nothing.
    EXPECT_EQ(Frame(), "A.create A.enable A.disable draw ");

    root->SetActive(true);
    root->Find("B")->Require<Witness>().SetEnabled(true);
    EXPECT_EQ(Frame(), "A.enable B.enable A.start B.start A.update B.update draw ");

    const Handle<Witness> witness = root->Find("A")->Get<Witness>();
    root->Destroy();
    // Both are disabled before either is destroyed. The child called Never was not active at any
    // time, so it was not created and tells nothing even now.
    EXPECT_EQ(Frame(), "A.update B.update A.disable B.disable A.destroy B.destroy draw ");
    EXPECT_TRUE(witness.IsDestroyed());
    // An empty handle is not a destroyed one: only a handle that once had a target reports its
    // loss.
    EXPECT_FALSE(Handle<Witness>().IsDestroyed());
    EXPECT_THROW(witness->Tell("anything"), std::logic_error);
}

TEST_F(Life, AnExceptionEndsOnlyItsCallback) {
    Make("children: {A: {Witness: {Throws: true}}, B: {Witness: {}}}");
    Told();
    EXPECT_EQ(Frame(), "A.start B.start A.update B.update draw ");
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(Life, HidingEndsRoutinesButNotDelayedCalls) {
    auto& witness = Make("Witness: {}")->Require<Witness>();
    const RoutineHandle ticking = witness.StartRoutine(witness.Tick());
    int calls = 0;
    witness.Delay(0.5, [&] { ++calls; });
    witness.Delay(2, [&] { ++calls; });

    witness.SetEnabled(false);
    // Disabling the component leaves its routine running; only hiding the object ends it.
    EXPECT_TRUE(ticking.IsRunning());
    witness.Object().SetActive(false);
    EXPECT_FALSE(ticking.IsRunning());

    witness.Object().Destroy(1);
    _engine.RunFor(3);
    // The call due at 0.5 seconds comes although the object is hidden. The one due at 2 is
    // dropped, since the object is destroyed at 1.
    EXPECT_EQ(calls, 1);
}

Routine Pause(double seconds) {
    co_await Seconds(seconds);
    story += "paused ";
}

// Takes pointers because the routine goes on after this call has returned and has to see goOn
// change later.
Routine Tale(Witness* witness, const bool* goOn) {
    co_await Pause(0.04);
    co_await witness->StartRoutine(Pause(0.02));
    co_await Until([goOn] { return *goOn; });
    co_await EndOfFrame();
    story += "end ";
    witness->Object().SetActive(false);
    co_await NextFrame();
    story += "never ";
}

TEST_F(Life, RoutinesWaitForEachKindOfThing) {
    auto& witness = Make("Witness: {enabled: false}")->Require<Witness>();
    bool goOn = false;
    witness.StartRoutine(Tale(&witness, &goOn));
    Told();
    // At 0.02 seconds a frame, the pause of 0.04 ends in the second frame and the started one of
    // 0.02 in the third. The last two frames wait for goOn.
    for (const char* expected : {"draw ", "paused draw ", "paused draw ", "draw ", "draw "})
        EXPECT_EQ(Frame(), expected);
    goOn = true;
    // The end of the frame comes after drawing. The routine then hides its own object, which ends
    // it at its next wait.
    EXPECT_EQ(Frame(), "draw end ");
    EXPECT_EQ(Frame(), "draw ");
}

TEST_F(Life, ADetachedObjectKeepsItsMirroredPose) {
    SceneObject* arm =
        Make("{position: [10, 0], scale: [-2, 2], children: {Arm: {position: [1, 1], rotation: 30}}}")->Find("Arm");
    // The mirrored parent gives x = 10 - 2 * 1 = 8 and y = 2 * 1 = 2, and turns the rotation of 30
    // into -30.
    const Pose expected{{8, 2}, -30, {-2, 2}};
    EXPECT_EQ(arm->WorldPose(), expected);
    arm->SetParent(nullptr);
    EXPECT_EQ(arm->LocalPose(), expected);
}

} // namespace
} // namespace tarnhold
