/*
 * Steps particle systems through simulated time, in scenes built from text, and checks their
 * particle counts and lifetimes against bursts, delays, rates and a stop.
 */
#include "engine/render/ParticleSystem.h"

#include "support/EngineTest.h"

namespace tarnhold {
namespace {

class ParticleSystemTest : public EngineTest {
protected:
    static ParticleSystem& MakeSystem(std::string_view emitter, std::string_view fields = "Amount: 1") {
        // Doubled braces are fmt's escape for literal ones. "Burst: 4" and "Amount: 1.5" give
        // "ParticleSystem: {Emitters: {Sprites: effects/bits/dot, Burst: 4}, Amount: 1.5}".
        return Make(fmt::format("ParticleSystem: {{Emitters: {{Sprites: effects/bits/dot, {}}}, {}}}", emitter, fields))
            ->Require<ParticleSystem>();
    }
};

TEST_F(ParticleSystemTest, ABurstWaitsForTheNextUpdateAndEndsOnTimeUndrawn) {
    ParticleSystem& system = MakeSystem("Burst: 4, Life: 0.5", "Amount: 1.5");
    EXPECT_TRUE(system.IsAlive());
    EXPECT_EQ(system.ParticleCount(), 0);
    _engine.RunFor(0.45f);
    // Amount multiplies the burst: 4 * 1.5 = 6.
    EXPECT_EQ(system.ParticleCount(), 6);
    _engine.RunFor(0.1f);
    EXPECT_FALSE(system.IsAlive());
}

TEST_F(ParticleSystemTest, ADelayedBurstKeepsTheSystemAliveAndComesInALongFrameToo) {
    ParticleSystem& system = MakeSystem("Burst: 3, Delay: 0.2");
    _engine.RunFor(0.1f);
    EXPECT_TRUE(system.IsAlive());
    // This single frame goes from 0.1 to 0.4 seconds, right over the end of the delay at 0.2.
    _engine.RunFrame(0.3f);
    EXPECT_EQ(system.ParticleCount(), 3);
}

TEST_F(ParticleSystemTest, ALoopEmitsByTimeAndDistanceUntilItIsStopped) {
    ParticleSystem& system = MakeSystem("Rate: 10, RateOverDistance: 2, Life: 3", "Loop: true");
    // Being placed after the start is not travel.
    system.Object().SetPosition({500, 0});
    _engine.RunFor(1.05f);
    // 10 a second over 1.05 seconds is 10.5, and only whole particles count.
    EXPECT_EQ(system.ParticleCount(), 10);
    system.Object().SetPosition({505, 0});
    _engine.RunFrame();
    // Travelling 5 units at 2 particles a unit adds 10.
    EXPECT_EQ(system.ParticleCount(), 20);

    system.Stop();
    _engine.RunFor(2.5f);
    EXPECT_TRUE(system.IsAlive());
    _engine.RunFor(0.6f);
    EXPECT_FALSE(system.IsAlive());
}

} // namespace
} // namespace tarnhold
