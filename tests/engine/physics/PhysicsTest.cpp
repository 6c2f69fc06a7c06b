/*
 * Tests bodies, welds, contacts, triggers and queries by building small scenes from YAML and
 * running the engine for a set time. `ContactDiary` sits on the object under test and writes down
 * the callbacks it gets, so that a test can compare their order and number. Positions and sizes
 * are chosen so that the expected results can be worked out by hand.
 */
#include "engine/physics/Physics.h"

#include "support/EngineTest.h"

namespace tarnhold {

/// Writes down the contacts that it is told of.
class ContactDiary final : public Component {
public:
    static void Describe(Schema<ContactDiary>& schema);

    std::vector<std::string> Lines;
    Contact Last;
    int Stays = 0;

private:
    void OnContactBegin(const Contact& contact) override { Note("hit ", contact); }
    // Counted and not written down, as it comes again and again while a contact lasts and would
    // drown the other lines.
    void OnContactStay(const Contact&) override { ++Stays; }
    void OnContactEnd(const Contact& contact) override { Note("left ", contact); }
    void OnTriggerBegin(const Contact& contact) override { Note("entered ", contact); }
    void OnTriggerEnd(const Contact& contact) override { Note("exited ", contact); }

    void Note(const char* what, const Contact& contact) {
        Lines.push_back(what + std::string(contact.OtherTag));
        Last = contact;
    }
};

// It has nothing for a scene to set, but scenes still create it by name.
DESCRIBE(ContactDiary) {}

namespace {

using Lines = std::vector<std::string>;

class PhysicsTest : public EngineTest {
protected:
    // Two units high and centred at -1, so its top is at height 0.
    static SceneObject* MakeGround() {
        return Make("{tag: ground, layer: Ground, position: [0, -1], BoxCollider: [200, 2]}");
    }

    /// A column of flush, welded rooms whose colliders sit off centre on children.
    static std::vector<Rigidbody*> MakeTower(SceneObject* parent, int rooms) {
        std::vector<Rigidbody*> bodies;
        for (int row = 0; row < rooms; ++row) {
            // `Narrow` spans -3 to -1 and `Wide` -1 to 3, so a room is 6 by 5 around its own
            // centre. Kinematic rooms stay put until a test makes them dynamic.
            SceneObject* room = Make(R"(
                Rigidbody: {Type: Kinematic, Mass: 40}
                FixedJoint: {}
                children:
                  Narrow: {position: [-2, 0], BoxCollider: [2, 5]}
                  Wide: {position: [1, 0], BoxCollider: [4, 5]})",
                                     parent);
            // Half a room's height for the first and 5 more for each next one, so they touch
            // without overlapping. This comes before `Connect`, as the weld is made between rooms
            // in their places.
            room->SetLocalPosition({6, 2.5f + 5 * row});
            // The lowest room has nothing below it, and its joint stays unconnected.
            if (row > 0) room->Get<FixedJoint>()->Connect(bodies.back());
            bodies.push_back(room->Get<Rigidbody>());
        }
        return bodies;
    }
};

TEST_F(PhysicsTest, AMirroredWeldedStackStandsStillAndSleeps) {
    MakeGround();
    SceneObject* castle = Make("{}");
    const auto tower = MakeTower(castle, 6);
    _engine.RunFor(0.1f);
    // The welds were declared before this move, and must hold the rooms as they stand after it.
    castle->SetLocalPose({{40, 0}, 0, {-1, 1}});
    for (Rigidbody* room : tower) {
        // Leaving the parent keeps the place and the mirroring in the world: the room at 6 now
        // stands at 40 - 6 = 34 with a scale of -1.
        room->Object().SetParent(nullptr);
        room->SetType(BodyType::Dynamic);
    }
    _engine.RunFor(3);

    // The sixth room's centre is at 2.5 + 5 * 5 = 27.5. It may settle only a little under the
    // weight.
    EXPECT_LT(Distance(tower.back()->Object().Position(), {34, 27.5f}), 0.05f);
    EXPECT_EQ(tower.back()->Object().Scale(), Vec2(-1, 1));
    EXPECT_TRUE(std::ranges::none_of(tower, &Rigidbody::IsAwake));
    // Mirrored, `Narrow` lies to the right of the room's centre, from 35 to 37.
    EXPECT_EQ(Physics::OverlapPoint({36, 2}, LayerMask::All())->Object().Name(), "Narrow");
}

TEST_F(PhysicsTest, AWeldBreaksAboveItsForceOnly) {
    // The weld carries the load's weight. With a limit of 100, 10 must hold and 11 must break,
    // which needs gravity between about 9.1 and 10.
    for (const auto [mass, breaks] : {std::pair(10.0f, false), {11.0f, true}}) {
        SceneObject* rig = Make(R"(
            children:
              Hook: {Rigidbody: Kinematic}
              Load: {position: [0, -2], Rigidbody: {}, FixedJoint: {Connected: Hook, BreakForce: 100}})");
        SceneObject* load = rig->Find("Load");
        load->Get<Rigidbody>()->SetMass(mass);
        _engine.RunFor(1);
        EXPECT_EQ(load->Get<FixedJoint>()->IsEnabled(), !breaks);
        // A held load stays at -2, while a broken weld lets it fall well past -3 within the
        // second.
        EXPECT_EQ(load->Position().y < -3, breaks);
    }
}

// At 99 units a second the shot moves about 2 units in a fiftieth of a second, far more than the
// wire's 0.05 or the wall's 0.1. Checks at the end of each step alone could pass over both.
TEST_F(PhysicsTest, AFastShotMissesNeitherAThinTriggerNorAThinWall) {
    Make("{tag: wire, position: [19.1, 0], BoxCollider: {Size: [0.05, 9], Trigger: true}}");
    SceneObject* wall = Make("{position: [30, 0], Rigidbody: {Mass: 9000, GravityScale: 0}, children: {Brick: {tag: "
                             "brick, BoxCollider: [0.1, 9]}}}");
    SceneObject* shot = Make("{Rigidbody: {GravityScale: 0, Continuous: true}, CircleCollider: 0.2, ContactDiary: {}}");
    // The order matters: the impulse gives a speed of 99 at the body's initial mass, and the new
    // mass then leaves that speed alone. The other way round it would be 99 / 12.
    shot->Get<Rigidbody>()->AddImpulse({99, 0});
    shot->Get<Rigidbody>()->SetMass(12);
    _engine.RunFor(0.36f);

    const auto& diary = shot->Require<ContactDiary>();
    EXPECT_EQ(diary.Lines, (Lines{"entered wire", "exited wire", "hit brick"}));
    EXPECT_LT(shot->Position().x, 30);
    EXPECT_LT(shot->Get<Rigidbody>()->Speed(), 1);
    // `Last` is the hit on the brick. The velocity is that of the other side as seen from the
    // shot, from before the impact stopped it.
    EXPECT_EQ(diary.Last.RelativeVelocity, Vec2(-99, 0));
    EXPECT_EQ(diary.Last.OtherObject, wall->Find("Brick"));
    // The collider belongs to the child, but the body that was hit is the parent's.
    EXPECT_EQ(diary.Last.OtherBodyObject, wall);
}

TEST_F(PhysicsTest, AContactStaysAndEndsWithTheOtherSide) {
    // Four ways for the ground to go away. Each must end the contact as if the two had parted.
    const std::function<void(SceneObject&)> endings[] = {
        [](SceneObject& ground) { ground.Destroy(); },
        [](SceneObject& ground) { ground.SetActive(false); },
        [](SceneObject& ground) { ground.Get<Collider>()->SetEnabled(false); },
        [](SceneObject& ground) { ground.SetLayer("GridCell"); },
    };
    for (const auto& end : endings) {
        SceneObject* ground = MakeGround();
        // Turned by 90 degrees the capsule lies flat, 2 high, so at height 1 it rests on the
        // ground from the start.
        SceneObject* figure =
            Make("{position: [0, 1], rotation: 90, Rigidbody: {}, CapsuleCollider: [2, 4], ContactDiary: {}}");
        _engine.RunFor(2);
        // It must be asleep here, since the point is that losing the ground wakes it.
        EXPECT_FALSE(figure->Get<Rigidbody>()->IsAwake());
        end(*ground);
        _engine.RunFor(1);

        EXPECT_EQ(figure->Get<ContactDiary>()->Lines, (Lines{"hit ground", "left ground"}));
        // About fifty a second for the two seconds on the ground, so they go on while the figure
        // sleeps.
        EXPECT_NEAR(figure->Get<ContactDiary>()->Stays, 100, 3);
        EXPECT_LT(figure->Position().y, -2);
        figure->Destroy();
        _engine.RunFrame();
    }
}

TEST_F(PhysicsTest, ATriggerThatGrowsFromNothingIsEnteredOnce) {
    SceneObject* ring = Make("{scale: 0, CircleCollider: {Radius: 1, Trigger: true}, ContactDiary: {}}");
    Make("{tag: rock, position: [3, 0], Rigidbody: {GravityScale: 0}, CircleCollider: 0.5}");
    // The ring's radius grows to 5 and shrinks to 0 again. It touches the rock at 2.5 and
    // surrounds it past 3.5, and neither this nor the new size in each frame may count as leaving
    // and entering again.
    for (const float step : {0.05f, -0.05f}) {
        for (int frame = 0; frame < 100; ++frame) {
            ring->SetLocalScale(ring->LocalScale() + step);
            _engine.RunFrame();
        }
    }
    EXPECT_EQ(ring->Get<ContactDiary>()->Lines, (Lines{"entered rock", "exited rock"}));
}

TEST_F(PhysicsTest, ABrickLeavesItsBodyInFlightWithItsPose) {
    SceneObject* room = Make(R"(
        Rigidbody: {Mass: 10, GravityScale: 0, Velocity: [5, 0]}
        BoxCollider: 1
        children: {Brick: {position: [0, 4], rotation: 30, BoxCollider: 1}})");
    _engine.RunFor(1);
    SceneObject* brick = room->Find("Brick");
    const Pose pose = brick->WorldPose();
    // The brick keeps its pose in the world but not the room's speed: with a body of its own it
    // must still be there a second later.
    brick->SetParent(nullptr);
    brick->Add<Rigidbody>()->SetGravityScale(0);
    _engine.RunFor(1);

    EXPECT_LT(Distance(brick->Position(), pose.Position), 0.001f);
    EXPECT_NEAR(brick->Rotation(), 30, 0.001f);
    // The collider now belongs to the brick's new body and no longer to the room's.
    EXPECT_EQ(Physics::OverlapPoint(pose.Position, LayerMask::All())->Body(), brick->Get<Rigidbody>());
    room->Get<Rigidbody>()->AddImpulse({10, 0});
    // An impulse of 10 on a mass of 10 adds 1 to the speed of 5. Losing the brick did not change
    // the room's set mass.
    EXPECT_FLOAT_EQ(room->Get<Rigidbody>()->Velocity().x, 6);

    room->Get<Rigidbody>()->SetEnabled(false);
    // Disabling a body takes its colliders out of queries too.
    EXPECT_EQ(Physics::OverlapPoint(room->Position(), LayerMask::All()), nullptr);
}

TEST_F(PhysicsTest, QueriesSeeCollidersAsTheyAreNow) {
    SceneObject* near = Make("{layer: Walls, position: [5, 0], BoxCollider: 2}");
    SceneObject* far = Make("{layer: Walls, position: [9, 0], CapsuleCollider: [2, 6]}");
    Make("{layer: Debris, position: [2, 0], CircleCollider: 1}");
    const LayerMask walls = LayerMask::Of({"Walls"});

    // The direction's length does not count: the near box begins at 4, and that is the distance,
    // not a third of it. The debris in between is not in the mask.
    EXPECT_FLOAT_EQ(Physics::Raycast({0, 0}, {3, 0}, 20, walls)->Distance, 4);
    // A ray that starts inside a collider hits it at once.
    EXPECT_FLOAT_EQ(Physics::Raycast({5, 0}, {1, 0}, 20, walls)->Distance, 0);
    EXPECT_FALSE(Physics::Raycast({0, 0}, {1, 0}, 3, walls));
    // A negative length hits nothing. It does not turn the ray round towards the walls.
    EXPECT_FALSE(Physics::Raycast({0, 0}, {-1, 0}, -20, walls));
    EXPECT_EQ(Physics::OverlapCircle({7, 0}, 5, walls), (std::vector{near->Get<Collider>(), far->Get<Collider>()}));

    // No frame runs between the move and the query, so the query itself must take the new place
    // into account.
    near->SetPosition({5, 10});
    EXPECT_EQ(Physics::Raycast({0, 0}, {1, 0}, 20, walls)->Hit, far->Get<Collider>());
}

TEST_F(PhysicsTest, NumbersThatWouldAbortBox2DAreRefused) {
    constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
    // Sizes and masses that Box2D could not work with as they are: no mass, a box without width
    // and a tiny circle far off centre.
    SceneObject* object =
        Make("{Rigidbody: {Mass: 0}, BoxCollider: [0, 1], CircleCollider: {Radius: 0.02, Offset: [90, 0]}}");
    object->Get<Rigidbody>()->AddImpulse({NaN, 0});
    object->Get<Rigidbody>()->SetMass(NaN);
    // Steps the physics with what the calls above left behind, which is when a bad number would do
    // its harm.
    _engine.RunFor(0.1f);
    object->Get<CircleCollider>()->SetRadius(NaN);
    _engine.RunFor(0.1f);

    EXPECT_FALSE(Physics::Raycast({0, 0}, {NaN, 0}, 1, LayerMask::All()));
    EXPECT_EQ(TakeErrors().size(), 3);
    // One NaN that got through would spread to the position at the next step.
    EXPECT_TRUE(IsFinite(object->Position()));
}

} // namespace
} // namespace tarnhold
