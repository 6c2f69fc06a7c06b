/*
 * Checks the time formats, the wrapping remainder, the text fingerprint and the weighted draw by
 * calling them directly, without a game.
 */
#include "game/framework/core/Utility.h"

#include "game/framework/core/CollectionExtensions.h"

#include <gtest/gtest.h>

namespace tarnhold {
namespace {

TEST(Utility, WritesTimes) {
    // Negative times show as zero. The last column rounds the hours up before it splits off the
    // days: 23:10:00 becomes 24 hours and so 1d 0h.
    const struct {
        int Seconds;
        const char* Pretty;
        const char* Display;
        const char* DaysHours;
    } cases[] = {
        {-5, "00", "00:00", "0h"},
        {59, "59", "00:59", "1h"},
        {60, "01:00", "01:00", "1h"},
        {3725, "01:02:05", "1:02:05", "2h"},
        {83'400, "23:10:00", "23:10:00", "1d 0h"},
        {360'000, "100:00:00", "100:00:00", "4d 4h"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utility::GetPrettyTime(TimeSpan::FromSeconds(c.Seconds)), c.Pretty);
        EXPECT_EQ(Utility::DisplayTime(c.Seconds), c.Display);
        EXPECT_EQ(Utility::GetPrettyTimeDaysHours(TimeSpan::FromSeconds(c.Seconds)), c.DaysHours);
    }
    // Each language writes its own units.
    EXPECT_EQ(Utility::GetPrettyTimeDaysHours(TimeSpan::FromSeconds(360'000), "{0} ч", "{0} д {1} ч"), "4 д 4 ч");
    EXPECT_EQ(Utility::GetPrettyTimeDaysHours(TimeSpan::FromSeconds(3725), "{0} Std.", "{0} T. {1} Std."), "2 Std.");
}

TEST(Utility, ModWrapsNegativeIndices) {
    // The % operator would give -1 here. A divisor of 0 returns the index unchanged instead of
    // dividing.
    EXPECT_EQ(ModFix::Mod(-6, 5), 4);
    EXPECT_EQ(ModFix::Mod(7, 5), 2);
    EXPECT_EQ(ModFix::Mod(3, 0), 3);
}

TEST(Utility, FingerprintsAsciiInUpperCase) {
    EXPECT_EQ(Utility::CreateMD5("abc"), "900150983CD24FB0D6963F7D28E17F72");
    // A character outside ASCII counts as a question mark, so different texts can share a
    // fingerprint.
    EXPECT_EQ(Utility::CreateMD5("caf\u00e9"), Utility::CreateMD5("caf?"));
}

TEST(Utility, DrawsInProportionToWeight) {
    Random random(7);
    const std::vector weights{1, 0, 3};
    std::array<int, 3> counts{};
    for (int i = 0; i < 4000; ++i)
        ++counts.at(RandomElementByWeight(weights, std::identity(), random) - weights.begin());
    // Weights 1 and 3 share 4000 draws as about 1000 and 3000, and the fixed seed makes the counts
    // repeatable.
    EXPECT_NEAR(counts[0], 1000, 100);
    EXPECT_EQ(counts[1], 0);

    const std::vector<int> weightless{0, 0}, none;
    // Without any weight the first element is returned, and for an empty list the end, which a
    // caller must not dereference.
    EXPECT_EQ(RandomElementByWeight(weightless, std::identity()), weightless.begin());
    EXPECT_EQ(RandomElementByWeight(none, std::identity()), none.end());
}

} // namespace
} // namespace tarnhold
