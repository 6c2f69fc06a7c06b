#include "game/battle/weapons/WeaponKinds.h"

#include <gtest/gtest.h>

namespace tarnhold {
namespace {

// A kind added to the enumeration but not to the table would fire as an aimed weapon that nothing fears, and a row
// copied without its shots would file them in another kind's list.
TEST(WeaponKindsTest, EveryArmedKindHasOneRowWithShotsOfItsOwn) {
    for (const TowerTopArmStatus type : EnumValues<TowerTopArmStatus>()) {
        const std::string name = fmt::format("{}", type);
        const WeaponKind* kind = FindWeaponKind(type);
        if (type == TowerTopArmStatus::NotArmed) {
            EXPECT_EQ(kind, nullptr);
            continue;
        }
        ASSERT_NE(kind, nullptr) << name;
        EXPECT_EQ(std::ranges::count(WeaponKinds, type, &WeaponKind::Type), 1) << name;
        EXPECT_EQ(std::ranges::count(WeaponKinds, kind->Ammunition, &WeaponKind::Ammunition), 1) << name;
        EXPECT_EQ(std::ranges::count(WeaponKinds, kind->Shots, &WeaponKind::Shots), 1) << name;
    }
}

} // namespace
} // namespace tarnhold
