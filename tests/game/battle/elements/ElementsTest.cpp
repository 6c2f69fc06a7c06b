/*
 * Checks what elements do when shots meet, when a blast goes off near bodies or a castle, and when
 * lightning runs through rooms. Meetings of shots are left to the physics, while the other effects
 * are set off by calling `OnElementCollision` directly, which makes the place and moment of the
 * hit exact. Expected values come from the item data and the shot's mass rather than from fixed
 * numbers, so a change of balance does not break them.
 */
#include "game/battle/elements/ElementalModifier.h"
#include "game/battle/spells/BlackHoleEffect.h"
#include "game/battle/spells/SpellFixture.h"
#include "game/battle/spells/StarCaller.h"
#include "game/battle/weapons/TowerWeaponBase.h"

namespace tarnhold {
namespace {

constexpr RoomInterior Plain = RoomInterior::Empty, Fire = RoomInterior::FireElement,
                       Electric = RoomInterior::ElectricElement, Arcane = RoomInterior::ArcaneElement;

class ElementsTest : public SpellFixture {
protected:
    static float Lost(const CastleRoomBase& room) { return room.ItemData().HitPoints - room.RoomHP; }
};

TEST_F(ElementsTest, ShotsThatMeetReactByTheirElements) {
    // `Keeps` is a shot that still flies with its element unused, `Loses` one that flies on after
    // its element went off, and `Gone` one that was removed.
    enum Fate { Keeps, Loses, Gone };
    struct Meeting {
        RoomInterior Left, Right;
        float Speed;
        Fate LeftFate, RightFate;
        size_t Vortices = 0;
    };
    // Speed matters as well as the pair: two fire shots destroy each other at 20 but keep their
    // elements at 4. Two arcane shots at 20 leave a vortex, which the clearing below does not
    // remove, so that row stands last, where it cannot disturb another row's count.
    const Meeting meetings[] = {
        {Fire, Plain, 20, Gone, Loses},       {Fire, Fire, 20, Gone, Gone},
        {Fire, Fire, 4, Keeps, Keeps},        {Fire, Electric, 20, Keeps, Keeps},
        {Fire, Arcane, 20, Loses, Loses},     {Electric, Plain, 20, Keeps, Loses},
        {Electric, Arcane, 20, Loses, Loses}, {Electric, Electric, 20, Keeps, Keeps},
        {Arcane, Plain, 20, Gone, Loses},     {Arcane, Arcane, 4, Keeps, Keeps},
        {Arcane, Arcane, 20, Gone, Gone, 1},
    };
    const auto fateOf = [](const Projectile* shot) {
        // The handle of a removed shot gives null, so this has to be tested before the modifier is
        // read.
        return !shot ? Gone : shot->Modifier().HasBeenTriggered() ? Loses : Keeps;
    };
    for (const Meeting& meeting : meetings) {
        SCOPED_TRACE(fmt::format("{} and {} at {}", meeting.Left, meeting.Right, meeting.Speed));
        // The centres are 3 apart and close at twice the speed. At 4 that takes 3 / 8 = 0.375
        // seconds, just inside the 0.4 that the engine runs, and the shots touch sooner than their
        // centres would meet.
        const Handle<Projectile> left = &Shoot(meeting.Left, {-1.5f, 30}, {meeting.Speed, 0});
        const Handle<Projectile> right = &Shoot(meeting.Right, {1.5f, 30}, {-meeting.Speed, 0});
        _engine.RunFor(0.4f);
        EXPECT_EQ(fateOf(left), meeting.LeftFate);
        EXPECT_EQ(fateOf(right), meeting.RightFate);
        EXPECT_EQ(World::FindAll<BlackHoleEffect>().size(), meeting.Vortices);
        for (Projectile* shot : World::FindAll<Projectile>()) shot->RemoveImmediate();
        _engine.RunFrame();
    }
}

TEST_F(ElementsTest, FirePushesAndTheArcanePullsAFrameLaterAndDebrisAtAFifth) {
    // Without gravity, the blast alone accounts for the velocity that is measured.
    const auto makeBody = [](const char* layer, float x) -> Rigidbody& {
        return Make(fmt::format("{{layer: {}, position: [{}, 0], Rigidbody: {{GravityScale: 0}}, CircleCollider: 0.2}}",
                                layer, x))
            ->Require<Rigidbody>();
    };
    // The arcane force is negated so that one sign rule serves both: positive drives a body away
    // from the shot, negative draws it in.
    const std::pair<RoomInterior, float> blasts[] = {
        {Fire, DataOf<FireElementItemData>(Fire).BaseExplosionForce},
        {Arcane, -DataOf<ArcaneElementItemData>(Arcane).BaseImplosionForce}};
    for (const auto& [element, force] : blasts) {
        Rigidbody &wall = makeBody("Walls", 1.5f), &brick = makeBody("Debris", -1.5f), &far = makeBody("Walls", 30);
        const Handle<Projectile> shot = &Shoot(element, {0, 0}, {0, 0});
        // The mass is read now because the shot no longer exists when the velocities are checked.
        const float impulse = force * shot->AmmoMass();
        shot->Modifier().OnElementCollision(*shot, wall.Object());
        // The hit itself moves nothing yet; the push comes with the frames that follow.
        EXPECT_EQ(wall.Speed(), 0);

        for (int frame = 0; frame < 2 && shot; ++frame) _engine.RunFrame();
        EXPECT_FALSE(shot);
        EXPECT_NEAR(wall.Velocity().x, impulse, 0.1f);
        // The brick lies on the other side of the shot, so its sign is reversed, and as debris it
        // gets a fifth of the impulse.
        EXPECT_NEAR(brick.Velocity().x, -impulse / 5, 0.1f);
        EXPECT_EQ(far.Speed(), 0);
        // The next round puts new bodies in the same places, where these would be in the way.
        for (const Rigidbody* body : {&wall, &brick, &far}) body->Object().SetActive(false);
    }
}

TEST_F(ElementsTest, ABlastHurtsARoomByMassAndItsWeaponWithout) {
    const Castle& castle = Build(Sketch({"..C..", "#.#.."}));
    _engine.RunFrame();
    CastleRoomBase& top = RoomAt(castle, 1, 2);
    const TowerWeaponBase& weapon = *castle.Weapons.front();
    const float health = weapon.Health();

    Projectile& shot = Shoot(Fire, top.Object().Position(), {0, 0});
    shot.Modifier().OnElementCollision(shot, top.Object());
    // This is the damage for a single hit by the blast. The weapon may take more than one, so it
    // serves as a lower bound.
    const float perCollider =
        DataOf<FireElementItemData>(Fire).AoEBaseDamage * top.ItemData().GetElementalResistance(ElementType::Fire);
    EXPECT_GE(health - weapon.Health(), perCollider);
    // The room loses what its weapon loses, multiplied by the shot's mass: 10 from the weapon at a
    // mass of 6 would be 60 from the room.
    EXPECT_NEAR(Lost(top), (health - weapon.Health()) * shot.AmmoMass(), 0.01f);
    EXPECT_EQ(Lost(RoomAt(castle, 0, 0)), 0);
}

TEST_F(ElementsTest, LightningRunsThroughIronOnceStopsAtWoodAndStuns) {
    CastleData plan = Sketch({".C...", "S##..", "#####"});
    // Columns 0 to 2 become iron, and columns 3 and 4 keep the material of the sketch, so the
    // bottom row has a border between the two.
    for (const auto& cell : plan.SavedCastleRooms)
        if (cell->X <= 2) cell->BlockMaterial = BlockMaterial::IronT1;
    const Castle& castle = Build(plan);
    // The check of the weapon subtracts the stun from `CoolDownTime`, which holds only if the
    // weapon has cooled down fully by the strike.
    _engine.RunFor(3);
    const auto& data = DataOf<ElectricElementItemData>(Electric);
    const TowerWeaponBase& weapon = *castle.Weapons.front();
    const StarCaller& caller = SpellAt<StarCaller>(castle, 1, 0);
    const float cooldown = caller.CoolDown;

    Projectile& shot = Shoot(Electric, {0, 50}, {0, 0});
    // The strike does its work within this call. No frame passes before the checks, so the
    // cooldowns can be compared without allowing for elapsed time.
    shot.Modifier().OnElementCollision(shot, RoomAt(castle, 0, 0).Object());

    // Pairs are row and column, from the bottom row up. Room (1, 1) can be reached by way of
    // several neighbours and still pays once. Room (0, 3) is hurt but does not conduct, which is
    // why (0, 4) loses nothing.
    for (const auto [y, x] : {std::pair(0, 0), std::pair(1, 1), std::pair(1, 2), std::pair(0, 3), std::pair(2, 1)}) {
        const CastleRoomBase& room = RoomAt(castle, y, x);
        const float resistance = room.ItemData().GetElementalResistance(ElementType::Electric);
        EXPECT_NEAR(Lost(room), resistance * data.ConductionDamage * shot.AmmoMass(), 0.01f) << y << ", " << x;
    }
    EXPECT_EQ(Lost(RoomAt(castle, 0, 4)), 0);
    // A weapon's counter rises to `CoolDownTime`, so a stun lowers it. The counter of an interior
    // falls to zero, so there a stun is added.
    EXPECT_FLOAT_EQ(weapon.CoolDown, weapon.CoolDownTime - data.CooldownStunAdditionWeapon);
    EXPECT_FLOAT_EQ(caller.CoolDown, cooldown + data.CooldownStunAdditionInterior);
}

// Impulses and room damage are multiplied by the mass of the shot, so a very light shot would have
// an element that hardly does anything.
TEST_F(ElementsTest, EveryShotIsHeavyEnoughForItsBurstToShow) {
    for (const WeaponItemData* weapon : ItemDataStore::Reference().Weapons)
        EXPECT_GE(weapon->AmmoMass, 6) << weapon->AssetName();
}

} // namespace
} // namespace tarnhold
