/*
 * Takes effects from the pools of ParticleManager and follows them through their life: handed out,
 * playing, finished or stopped, and handed out again. The tests rely on a null result for a kind
 * that has no pool or whose pool is used up.
 */
#include "game/framework/effects/ParticleManager.h"

#include "engine/render/ParticleSystem.h"
#include "support/EngineTest.h"

namespace tarnhold {
namespace {

class ParticleManagerTest : public EngineTest {
protected:
    ParticleManager& _manager = Make("ParticleManager")->Require<ParticleManager>();
};

TEST_F(ParticleManagerTest, EveryPooledKindShowsSomethingAndComesBack) {
    std::vector<std::pair<ParticleType, PoolableParticleSystem*>> effects;
    for (const ParticleType type : EnumValues<ParticleType>())
        if (auto* effect = _manager.GetParticlePoolObject(type)) effects.emplace_back(type, effect);
    EXPECT_EQ(effects.size(), 230u);
    EXPECT_EQ(_manager.GetParticlePoolObject(ParticleType::CharacterHitPikemanTier1A01Physical), nullptr);

    _engine.RunFor(0.15f);
    for (const auto& [type, effect] : effects) {
        EXPECT_GT(effect->PS().front()->ParticleCount(), 0) << NameOf(type);
        // A looping effect does not end by itself and would still be active after the three
        // seconds below.
        if (effect->PS().front()->Loop) effect->StopLooping();
    }
    _engine.RunFor(3);
    for (const auto& [type, effect] : effects) EXPECT_FALSE(effect->Object().IsActive()) << NameOf(type);
}

TEST_F(ParticleManagerTest, AFullPoolRefusesUntilItIsCleared) {
    constexpr ParticleType Kind = ParticleType::SpecialAbilityActivatedFireExplosionA01;
    PoolableParticleSystem* first = _manager.GetParticlePoolObject(Kind);
    // An odd scale, so that the reset on reuse can be seen.
    first->Object().SetLocalScale(Vec2(-3));
    // Empties the pool until it answers null; the bound ends the test should it never refuse.
    for (int taken = 1; _manager.GetParticlePoolObject(Kind); ++taken) ASSERT_LT(taken, 100);

    _manager.ClearPools();
    EXPECT_EQ(_manager.GetParticlePoolObject(Kind), first);
    EXPECT_EQ(first->Object().LocalScale(), Vec2(1));
}

TEST_F(ParticleManagerTest, ATrailTakenOffAHiddenShotDoesNotStartAgain) {
    SceneObject* shot = SceneObject::Create("Shot");
    PoolableParticleSystem* trail = _manager.GetParticlePoolObject(ParticleType::SpecialAbilityVFXCannonFireA01);
    trail->Object().SetParent(shot);
    _engine.RunFor(0.5f);

    // The order matters: the trail is stopped while its parent hides it, and taking it off the
    // parent then makes it visible again, which must not restart it.
    shot->SetActive(false);
    trail->StopLooping();
    trail->Object().SetParent(nullptr);
    _engine.RunFor(2);
    EXPECT_FALSE(trail->Object().IsActive());
    EXPECT_TRUE(
        _manager.GetParticlePoolObject(ParticleType::SpecialAbilityVFXCannonFireA01)->PS().front()->IsPlaying());
}

} // namespace
} // namespace tarnhold
