#include "engine/render/Renderer.h"

#include "core/Files.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Window.h"
#include "support/EngineTest.h"

namespace tarnhold {
namespace {

constexpr uint32_t Black = 0xff000000, White = 0xffffffff, Red = 0xffff0000, Green = 0xff00ff00, Blue = 0xff0000ff;
constexpr int Side = 100;

/// A screen of 100 by 100 pixels, which the camera shows as 10 by 10 units around the origin.
class RendererTest : public EngineTest {
protected:
    void SetUp() override {
        Paths::SetData("tests/engine/render/data");
        _camera = Make("Camera: 5")->Get<Camera>();
    }

    /// The colour at a point of the world, in a new frame.
    uint32_t ColourAt(Vec2 point) {
        const Vec2i pixel(_camera->WorldToScreen(point));
        return _renderer.Capture().At(pixel.x, Side - 1 - pixel.y);
    }

    Window _window{{.Size = {Side, Side}, .Offscreen = true}};
    Renderer _renderer{_window};
    Camera* _camera = nullptr;
};

TEST_F(RendererTest, SpritesAreLaidOutAsTheirFieldsSay) {
    struct Case {
        const char* Object;
        std::vector<std::pair<Vec2, uint32_t>> Colours;
    };
    // The quarters are 4 units across: red and green above, blue and white below. The frame is red around green.
    const Case cases[] = {
        {"SpriteRenderer: test/quarters", {{{-1, 1}, Red}, {{1, 1}, Green}, {{-1, -1}, Blue}, {{2.2f, 0}, Black}}},
        {"{SpriteRenderer: test/quarters, rotation: 90}", {{{-1, -1}, Red}, {{-1, 1}, Green}}},
        {"{SpriteRenderer: test/quarters, scale: [-1, 1]}", {{{1, 1}, Red}}},
        {"SpriteRenderer: {Sprite: test/quarters, FlipY: true, Color: [0, 1, 0, 1]}",
         {{{1, 1}, Green}, {{-1, -1}, Black}}},
        {"SpriteRenderer: {Sprite: test/corner, FlipX: true}", {{{-1, 1}, White}, {{1, 1}, Black}}},
        {"SpriteRenderer: {Sprite: test/frame, Size: [9, 6]}",
         {{{-4, 0}, Red}, {{-3.2f, 1.7f}, Green}, {{0, 2.5f}, Red}}},
        {"SpriteRenderer: {Sprite: test/quarters, Size: [8, 4], Tiled: true, TileOffset: [0.5, 0]}",
         {{{-3, 1}, Green}, {{-1, 1}, Red}, {{1, 1}, Green}, {{3, -1}, Blue}}},
        {"SpriteRenderer: {Sprite: test/quarters, FillAmount: 0.25}", {{{-1.5f, 1}, Red}, {{-0.5f, 1}, Black}}},
        {"SpriteRenderer: {Sprite: test/quarters, Fill: Clockwise, FillAmount: 0.625}",
         {{{1, 1}, Green}, {{1, -1}, White}, {{-0.5f, -1.5f}, Blue}, {{-1.5f, -0.5f}, Black}, {{-1, 1}, Black}}},
        {"SpriteRenderer: {Sprite: test/quarters, OutlineThickness: 1, OutlineColor: [0, 0, 1, 1]}",
         {{{2.5f, 1}, Blue}, {{1, 1}, Green}, {{3.3f, 1}, Black}}},
    };
    for (const Case& test : cases) {
        SceneObject* object = Make(test.Object);
        for (const auto& [point, colour] : test.Colours)
            EXPECT_EQ(ColourAt(point), colour) << test.Object << " at " << point.x << ", " << point.y;
        object->SetActive(false);
    }
}

TEST_F(RendererTest, AGroupSortsAsOneAndAStageBelongsToItsCamera) {
    SceneObject* root = Make(R"(
        children:
          Loose: {SpriteRenderer: {Sprite: test/corner, Color: [1, 0, 0, 1], SortingOrder: 5}}
          Group:
            SortingGroup: 1
            children:
              Top: {SpriteRenderer: {Sprite: test/corner, Color: [0, 1, 0, 1], SortingOrder: 99}}
              Under: {SpriteRenderer: {Sprite: test/corner, Color: [0, 0, 1, 1]}}
          StageCamera: {active: false, position: [4, 0], Camera: {Depth: 1, Stage: Group}})");
    EXPECT_EQ(ColourAt({1, 1}), Red);
    root->Find("Loose")->SetActive(false);
    EXPECT_EQ(ColourAt({1, 1}), Green);

    root->Find("StageCamera")->SetActive(true);
    EXPECT_EQ(ColourAt({1, 1}), Black);
    EXPECT_EQ(ColourAt({-3, 1}), Green);
}

TEST_F(RendererTest, ColoursBlendAndClipsNest) {
    const Rect all{{0, 0}, {Side, Side}};
    const Picture picture = _renderer.Paint({Side, Side}, [&](Painter& painter) {
        painter.FillRect(all, {}, Color::Hex(0xff0000));
        painter.PushClip({{0, 0}, {50, 100}});
        painter.PushClip({{0, 0}, {100, 50}});
        painter.DrawSprite(Sprite::Named("test/corner"), all, {}, {.Tint = Color::Hex(0x0000ff), .Additive = true});
        painter.PopClip();
        painter.DrawTexture(Texture(Picture(1, 1, 0x80008000)), {{0, 50}, {100, 100}}, {});
        painter.PopClip();
    });
    EXPECT_EQ(picture.At(25, 75), 0xffff00ff);
    EXPECT_EQ(picture.At(25, 25), 0xff7f8000);
    EXPECT_EQ(picture.At(75, 25), Red);
    EXPECT_EQ(picture.At(75, 75), Red);
}

/// A turned picture of several patches, where one patch holds its picture from lower down than its neighbour does, is
/// drawn with no crack or overlap along the edge between them: each pixel shows the half-clear white just once.
TEST_F(RendererTest, ATurnedPictureOfManyPatchesShowsNoSeams) {
    // Its patches are 478.2 units wide. The clear corner ends a little below the top of the third row of patches from
    // the bottom and within the third column, so in that row the second column starts lower down than the third; the
    // picture looks at the edge between them there.
    const Rect area{{0, 0}, {2000, 2000}};
    const Vec2 seam(956.4f, 1188);
    constexpr int Size = 300;
    int wrong = 0;
    for (float degrees = 1; degrees < 360; degrees += 3.1f) {
        const Vec2 right = Rotated({1, 0}, degrees);
        const Affine turn{right, {-right.y, right.x}};
        const Affine toScreen{turn.X, turn.Y, Vec2(Size) / 2.0f - turn.ApplyToDirection(seam)};
        const Picture picture = _renderer.Paint({Size, Size}, [&](Painter& painter) {
            painter.DrawSprite(Sprite::Named("test/notch"), area, toScreen, {});
        });
        wrong +=
            static_cast<int>(std::ranges::count_if(picture.Pixels, [](uint32_t pixel) { return pixel != 0xff808080; }));
    }
    EXPECT_EQ(wrong, 0);
}

TEST_F(RendererTest, ArtStaysSharpWhenTheCameraComesClose) {
    Make("SpriteRenderer: test/quarters");
    ColourAt({0, 0});
    _camera->OrthographicSize = 0.25f;
    EXPECT_EQ(ColourAt({-0.012f, 0.1f}), Red);
    EXPECT_EQ(ColourAt({0.012f, 0.1f}), Green);
}

TEST_F(RendererTest, APictureFarLargerThanTheScreenIsSharpAndShowsNoSeams) {
    Make("SpriteRenderer: {Sprite: test/quarters, Size: 2000}");
    EXPECT_EQ(ColourAt({-0.25f, 0.25f}), Red);
    EXPECT_EQ(ColourAt({0.25f, -0.25f}), White);
    for (float way = 10; way < 100; way += 9) {
        _camera->Object().SetPosition({way, way});
        EXPECT_EQ(std::ranges::count(_renderer.Capture().Pixels, Green), Side * Side) << way;
    }
}

TEST_F(RendererTest, AFrameFilledOnlyWhereItChangedLooksAsOneFilledWhole) {
    SceneObject* root = Make(R"(
        children:
          Still: {SpriteRenderer: {Sprite: test/quarters, Size: 6}}
          Moving: {position: [-3, 2], SpriteRenderer: {Sprite: test/corner, Color: [0, 1, 0, 0.5]}}
          Going: {position: [3, -3], SpriteRenderer: {Sprite: test/frame, Size: [3, 2]}}
          Coming: {active: false, position: [2, 2], SpriteRenderer: {Sprite: test/corner, Color: [1, 0, 1, 1]}})");
    const std::function<void(int)> steps[] = {
        [&](int i) { root->Find("Moving")->SetPosition({-3 + 0.37f * static_cast<float>(i), 2}); },
        [&](int i) { root->Find("Going")->SetActive(i / 4 % 2 == 1); },
        [&](int i) { root->Find("Coming")->SetActive(i % 3 != 0); },
        [&](int i) { root->Find("Still")->Require<SpriteRenderer>().Color.A = i / 4 % 2 == 0 ? 0.6f : 1; },
    };
    ASSERT_TRUE(_renderer.Present());
    for (int i = 1; i <= 12; ++i) {
        steps[i % 4](i);
        EXPECT_TRUE(_renderer.Present()) << i;
        EXPECT_TRUE(_renderer.Shown().Pixels == _renderer.Capture().Pixels) << "frame " << i;
    }
    EXPECT_FALSE(_renderer.Present()) << "an unchanged frame is shown again";
    EXPECT_EQ(_renderer.PresentedFrames(), 13);
}

TEST_F(RendererTest, AFrameThatChangedEverywhereAndTheOneAfterLookAsFilledWhole) {
    SceneObject* root = Make(R"(
        children:
          Sky: {SpriteRenderer: {Sprite: test/quarters, Size: 12}}
          Mover: {position: [-3, 3], SpriteRenderer: {Sprite: test/corner, Size: 2, Color: [0, 1, 0, 1]}})");
    SpriteRenderer& sky = root->Find("Sky")->Require<SpriteRenderer>();
    SceneObject* mover = root->Find("Mover");
    ASSERT_TRUE(_renderer.Present());
    // Changing the whole sky, then moving a little, and each of them twice in a row.
    const std::function<void()> steps[] = {
        [&] { sky.Color = {1, 0.5f, 0.5f, 1}; }, [&] { mover->SetPosition({-2.5f, 3}); },
        [&] { mover->SetPosition({-2, 3}); },    [&] { sky.Color = {0.5f, 1, 0.5f, 1}; },
        [&] { sky.Color = {0.5f, 0.5f, 1, 1}; }, [&] { mover->SetPosition({-1.5f, 3}); },
    };
    for (size_t i = 0; i < std::size(steps); ++i) {
        steps[i]();
        ASSERT_TRUE(_renderer.Present()) << i;
        // Looking after every other step leaves a frame unread between, as a player's window does.
        if (i % 2 == 1) EXPECT_TRUE(_renderer.Shown().Pixels == _renderer.Capture().Pixels) << "step " << i;
    }
}

TEST_F(RendererTest, AtRestOnlyAFastMoveIsShownAtOnce) {
    SceneObject* mover = Make("SpriteRenderer: {Sprite: test/corner, Size: 4}");
    ASSERT_TRUE(_renderer.Present(true));
    mover->SetPosition({2, 0});
    EXPECT_TRUE(_renderer.Present(true)) << "twenty pixels at once";

    const auto shown = std::chrono::steady_clock::now();
    mover->SetPosition({2.01f, 0});
    const bool showed = _renderer.Present(true);
    // A slow machine may have taken longer than a frame at rest lasts.
    if (std::chrono::steady_clock::now() - shown < std::chrono::milliseconds(80)) EXPECT_FALSE(showed);
    EXPECT_TRUE(_renderer.Present(false)) << "a touch shows what waited";
    EXPECT_TRUE(_renderer.Shown().Pixels == _renderer.Capture().Pixels);
}

TEST_F(RendererTest, AnUnknownSpriteIsALoadError) {
    EXPECT_THROW(Make("SpriteRenderer: test/missing"), DataError);
}

} // namespace
} // namespace tarnhold
