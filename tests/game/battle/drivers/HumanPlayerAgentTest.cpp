/*
 * Plays a human by queueing pointer events and checks how the castle answers: a drag from the fire
 * button shoots the current weapon, and a tap on a garrison sends a troop. The agent takes part
 * once the field is staged, its object is active and both castles are assigned to it, so that
 * order matters. The engine runs after each event, which lets press, move and release be handled
 * one by one.
 */
#include "game/battle/drivers/HumanPlayerAgent.h"

#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/battle/SiegeFixture.h"
#include "game/battle/weapons/TowerWeaponBase.h"
#include "game/castle/items/WeaponItemData.h"
#include "game/framework/ui/InputManager.h"

namespace tarnhold {
namespace {

class HumanPlayerAgentTest : public SiegeFixture {
protected:
    /// The player has a catapult, which is selected, a ballista, and footmen.
    void SetUp() override {
        SiegeFixture::SetUp();
        Stage(Sketch({"^.C.L", "F.#.#"}), Sketch({"..C", "..#"}));
        auto& agent = *World::FindFirst<HumanPlayerAgent>(SceneObject::Search::All);
        agent.Object().SetActive(true);
        agent.AssignCastle(&CastleOf(0), &CastleOf(1));
        RunFor(0.2);
    }

    void Touch(Vec2 from, Vec2 to) {
        // Even a tap sends a move, to the point where it began, so it takes the same path as a
        // drag.
        for (const InputEvent& event : {InputEvent(PointerPressed{from}), {PointerMoved{to}}, {PointerReleased{to}}}) {
            Input::Queue(event);
            RunFor(0.05);
        }
    }

    /// `pull` is in shares of the longest drag.
    void PullAndLetGo(Vec2 pull) {
        const Vec2 button = BattleManagerBase::Instance->FireButtonTransform->Position();
        Touch(button, button + pull * InputManager::MaxDragDistance());
    }

    Vec2 VelocityOfNextShot(const std::vector<Handle<Projectile>>& flying) {
        // The list has to be empty before the shot is fired, or an older shot ends the wait at
        // once and its velocity is measured instead.
        RunUntil([&] { return !flying.empty(); }, 1);
        return flying.back()->Body->Velocity();
    }
};

TEST_F(HumanPlayerAgentTest, ALobGrowsWithThePullAndReachesAcrossTheField) {
    TowerWeaponBase& catapult = *CastleOf(0).CurrentWeapon;
    const auto& flying = CastleOf(0).FlyingCatapultProjectiles;
    // A twentieth of the longest drag is too short to fire, so no cooldown starts.
    PullAndLetGo({-0.05f, 0});
    EXPECT_TRUE(catapult.IsCooledDown());

    PullAndLetGo({-0.4f, 0});
    const float gentle = Length(VelocityOfNextShot(flying));
    // With the gentle shot gone, the wait for a filled list and `at(0)` below both mean the strong
    // one.
    flying.back()->RemoveImmediate();
    // This pull comes during the cooldown. It must not fire, and it must not leave the input stuck
    // in the middle of a gesture.
    PullAndLetGo({-0.4f, 0});
    EXPECT_GT(catapult.CoolDown, 0.2f);
    EXPECT_EQ(CastleOf(0).WeaponInputState, WeaponInputState::Idle);

    RunUntil([&] { return catapult.IsCooledDown(); });
    PullAndLetGo({-1.5f, 0});
    EXPECT_GT(Length(VelocityOfNextShot(flying)), 1.3f * gentle);
    RunUntil([&] { return flying.at(0)->Object().Position().x > 57; });
}

TEST_F(HumanPlayerAgentTest, TheNextWeaponTakesOverAndShootsAgainstThePull) {
    // Enough damage to destroy the catapult outright. The short run that follows gives the agent
    // time to take up the ballista.
    CastleOf(0).CurrentWeapon->DealDamage(1e6f);
    RunFor(0.1);
    // The pull has equal negative parts, so its opposite has equal positive ones, which makes 45
    // degrees.
    PullAndLetGo({-0.3f, -0.3f});
    EXPECT_NEAR(AngleOf(VelocityOfNextShot(CastleOf(0).FlyingBallistaProjectiles)), 45, 1);
}

TEST_F(HumanPlayerAgentTest, ATapOnAGarrisonSendsATroop) {
    // Row 0 is the last row of the sketch, so this is the `F`. Pointer events are in screen
    // coordinates, hence the conversion.
    const Vec2 room = Camera::Main()->WorldToScreen(CastleOf(0).GetRoomData(0, 0)->Room->Object().Position());
    Touch(room, room);
    EXPECT_EQ(CastleOf(0).AttackingTrooper.size(), 1);
}

} // namespace
} // namespace tarnhold
