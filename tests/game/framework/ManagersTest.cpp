/*
 * Checks three building blocks of the framework on a bare engine: singletons that outlive their
 * parents, the component pool and the screen fade. Objects are made from short template texts, and
 * frames are run by hand because destruction and fading take effect as frames pass.
 */
#include "engine/ui/Image.h"
#include "game/framework/core/GenericComponentPool.h"
#include "game/framework/state/TransitionManager.h"
#include "support/EngineTest.h"

namespace tarnhold {

class Steward final : public ImmortalSingletonBase<Steward> {
public:
    static void Describe(Schema<Steward>& schema);
};
DESCRIBE(Steward) {}

class ImagePool final : public GenericComponentPool<Image> {
public:
    static void Describe(Schema<ImagePool>& schema);
};
DESCRIBE(ImagePool) {
    // Brings in the pool's own fields, so that the template text below can set them.
    schema.Base<GenericComponentPool>();
}

namespace {

using Managers = EngineTest;

TEST_F(Managers, OnlyTheFirstEverRegistersAndOutlivesItsParent) {
    SceneObject* hall = Make("children: {First: {Steward: {}}}");
    const Handle<SceneObject> second = Make("Steward: {}");
    // The first steward must survive its parent, while the second gives way to it.
    hall->Destroy();
    _engine.RunFrame();
    EXPECT_EQ(Steward::Instance->Object().Name(), "First");
    EXPECT_TRUE(second.IsDestroyed());

    // Even with the first one gone, its place is not given to a newcomer.
    Steward::Instance->Object().Destroy();
    _engine.RunFrame();
    const Handle<SceneObject> third = Make("Steward: {}");
    _engine.RunFrame();
    EXPECT_TRUE(third.IsDestroyed());
}

TEST_F(Managers, PoolGrowsToItsLimitAndReusesWhatComesBack) {
    auto& pool = Make("ImagePool: {PooledObjectTemplate: {Image: {}}, MaxCount: 2}")->Require<ImagePool>();
    EXPECT_FALSE(pool.GetPooledObject());

    pool.WillGrow = true;
    const auto first = pool.GetPooledObject()->sceneObject;
    const auto second = pool.GetPooledObject()->sceneObject;
    EXPECT_FALSE(pool.GetPooledObject());
    // Switching an object off is what hands it back to the pool.
    second->SetActive(false);
    EXPECT_EQ(pool.GetPooledObject()->sceneObject, second);
    EXPECT_TRUE(second->IsActive());

    first->Destroy();
    _engine.RunFrame();
    EXPECT_FALSE(pool.GetPooledObject()) << "a destroyed copy keeps its place";
    pool.Clear();
    EXPECT_FALSE(second->IsActive());
    // Clear switches the live copy off and drops the entry of the destroyed one, leaving one of
    // two.
    EXPECT_EQ(pool.Pool().size(), 1u);
}

TEST_F(Managers, FadeStartsFromWhereItIsAndEndsAFrameAfterItsTarget) {
    auto& fade = *Template::Named("TransitionManager").Instantiate<TransitionManager>();
    const float& alpha = fade.TransitionScreen->Tint.A;
    fade.OrderTransition(0, 1);
    EXPECT_EQ(alpha, 1);
    EXPECT_FALSE(fade.InTransition());

    _engine.RunFrame(0.25f);
    // An order takes a step at once, using the last frame's 0.25 seconds: alpha goes to 0.75 here
    // and to 0.5 in the next frame.
    fade.OrderTransition(1, 0);
    _engine.RunFrame(0.25f);
    EXPECT_FLOAT_EQ(alpha, 0.5f);
    // Rising by 0.5 in half a second from where the fade stands, the immediate step gives 0.75 and
    // the next frame 1.
    fade.OrderTransition(0.5f, 1);
    EXPECT_FLOAT_EQ(alpha, 0.75f);
    _engine.RunFrame(0.25f);
    EXPECT_FLOAT_EQ(alpha, 1);
    EXPECT_TRUE(fade.InTransition());
    _engine.RunFrame(0.25f);
    EXPECT_FALSE(fade.InTransition());
}

} // namespace
} // namespace tarnhold
